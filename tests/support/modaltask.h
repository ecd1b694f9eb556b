#pragma once
#include <windows.h>

#include <functional>
#include <memory>

#include "modallimit.h"

class CDialog;

// Runs test code once inside a modal loop of this thread, from a thread
// timer, when that loop has nothing else to do. Given a dialog, the task
// waits for that dialog's own loop: its window up, shown and enabled, so that
// a message box of its initialisation, which runs a loop of its own and is
// modal to it, has been answered first. Without one, the task runs in the
// next loop the thread enters, such as that of a box or a dialog which a
// handler opens. Within seconds the dialog must be ready for the task, and,
// once the task has returned, the dialog in whose loop it ran must end, while
// the task object lives; otherwise the test fails, saying what was waited
// for, and the dialog is ended (CModalLimit).
//
//   CModalTask closeAbout([&] { ::PostMessageW(FindOwnedDialog(hWnd), WM_COMMAND, IDOK, 0); });
//   SystemCommand(hWnd, IDM_ABOUTBOX);
//   EXPECT_TRUE(closeAbout.HasRun());
class CModalTask {
public:
    explicit CModalTask(std::function<void()> task, const CDialog* pDialog = nullptr);
    ~CModalTask();
    CModalTask(const CModalTask&) = delete;
    CModalTask& operator=(const CModalTask&) = delete;

    bool HasRun() const;

private:
    static void CALLBACK OnTimer(HWND hWnd, UINT message, UINT_PTR nIDEvent, DWORD dwTime);
    bool IsDue() const;

    std::function<void()> m_task;
    const CDialog* m_pDialog;
    UINT_PTR m_nTimer;
    bool m_bHasRun;
    std::unique_ptr<CModalLimit> m_pLimit;  // given a dialog from the start, else from the task on
};

// Runs dlg modally with step once inside its own loop (as CModalTask does)
// and returns what DoModal returned. The step, or input it posts, must end
// the dialog. While it runs, the dialog is the application's main window, as
// the application's start-up makes it, unless the application has one.
INT_PTR RunModal(CDialog& dlg, std::function<void()> step);

// Runs dlg as RunModal does, and ends it once the step returns, also when a
// failed assertion left the step early.
void RunModalAndEnd(CDialog& dlg, std::function<void()> step);
