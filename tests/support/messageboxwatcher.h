#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Answers the message boxes that this thread shows while the watcher exists.
// A message box runs its own modal loop, which dispatches the watcher's thread
// timer: the timer reads the box (caption, text, buttons, owner) and presses
// one of its buttons, OK unless the watcher was given another. What is a
// message box, IsMessageBox (windowinfo.h) says.
//
//   CMessageBoxWatcher watcher;
//   AfxMessageBox("Failed creating Text Surface");
//   ASSERT_EQ(1u, watcher.Seen().size());
//   EXPECT_EQ(L"Failed creating Text Surface", watcher.Seen()[0].text);
class CMessageBoxWatcher {
public:
    struct Box {
        std::wstring caption;
        std::wstring text;
        std::vector<int> buttons;  // ids of the visible buttons, ascending
        HWND hOwner;
        bool bOwnerEnabled;        // false while the box is modal to its owner
    };

    explicit CMessageBoxWatcher(int nAnswer = IDOK);
    ~CMessageBoxWatcher();
    CMessageBoxWatcher(const CMessageBoxWatcher&) = delete;
    CMessageBoxWatcher& operator=(const CMessageBoxWatcher&) = delete;

    // The boxes answered so far, in the order they were shown.
    const std::vector<Box>& Seen() const;

    // Runs action once, inside the loop of the next box, before that box is
    // answered: what reaches the program while a box of it is open.
    void WhileNextBoxIsOpen(std::function<void()> action);

private:
    static void CALLBACK OnTimer(HWND hWnd, UINT message, UINT_PTR nIDEvent, DWORD dwTime);
    static BOOL CALLBACK OnThreadWindow(HWND hWnd, LPARAM lParam);
    void Answer(HWND hBox);

    int m_nAnswer;
    std::function<void()> m_whileOpen;
    UINT_PTR m_nTimer;
    std::vector<Box> m_seen;
    std::vector<HWND> m_answered;
};
