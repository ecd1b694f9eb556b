#pragma once
#include <windows.h>

#include <cstdint>
#include <random>

// A seeded stream of the messages that another program may send or post to
// a window: any id from 0 to 0x400, each parameter nothing, a small number,
// a 16-bit or any 32-bit value, half of them sent and half posted. The same
// seed gives the same stream. Left out are those that end any dialog by
// design, and those that a plain dialog does not survive either (WhyLeftOut).
class OddMessages {
public:
    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
        bool bPost;
    };

    explicit OddMessages(uint32_t seed);

    // The next message of the stream that is not left out.
    Message Next();
    // Why the message is left out, or null when it is not.
    static const char* WhyLeftOut(const Message& message);
    // How many of the stream's messages Next has left out so far.
    int LeftOut() const { return m_nLeftOut; }

private:
    uint32_t Parameter();

    std::mt19937 m_random;
    int m_nLeftOut;
};
