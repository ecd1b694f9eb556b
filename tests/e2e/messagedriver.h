#pragma once
#include <windows.h>

#include <vector>

#include "oddmessages.h"

// Delivers odd messages to another process's window as a program of its own
// would. A posted message goes as it is. A sent one waits a moment for its
// answer: a handler may run a modal loop (a menu, a move, a box) and answer
// only when that ends. The messages that the system carries to another
// process by pointer (it refuses to post them) are sent with a pointer to a
// zeroed record of the driver's own, and a wParam that stays within it, so
// that the driver itself reads and writes only memory it has.
class MessageDriver {
public:
    enum class Result { kDelivered, kRefused, kNotAnsweredYet };

    MessageDriver();
    ~MessageDriver();
    MessageDriver(const MessageDriver&) = delete;
    MessageDriver& operator=(const MessageDriver&) = delete;

    Result Deliver(HWND hTarget, const OddMessages::Message& message);

    // Whether the window's thread answers a message within the limit, as a
    // thread in a modal loop still does and a hung one does not.
    static bool Answers(HWND hTarget, DWORD dwLimitMs);

private:
    bool IsCarriedByPointer(UINT id, WPARAM wParam);

    HWND m_hProbe;  // a window of the driver's own, to which the system's refusal is learnt
    std::vector<unsigned char> m_record;
};
