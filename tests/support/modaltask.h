#pragma once
#include <windows.h>

#include <functional>
#include <memory>

#include "modallimit.h"

class CDialog;

// Runs test code once inside the next message loop of this thread, when that
// loop has nothing else to do: for a modal dialog that DoModal is about to
// run, after its window is up and painted. The task runs from a thread timer.
// Once it has returned, the dialog in whose loop it ran must end within
// seconds while the task object lives; otherwise the test fails and the
// dialog is ended (CModalLimit).
//
//   CModalTask task([&] { ::PostMessageW(dlg.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0); });
//   EXPECT_EQ(IDCANCEL, dlg.DoModal());
class CModalTask {
public:
    explicit CModalTask(std::function<void()> task);
    ~CModalTask();
    CModalTask(const CModalTask&) = delete;
    CModalTask& operator=(const CModalTask&) = delete;

    bool HasRun() const;

private:
    static void CALLBACK OnTimer(HWND hWnd, UINT message, UINT_PTR nIDEvent, DWORD dwTime);

    std::function<void()> m_task;
    UINT_PTR m_nTimer;
    bool m_bHasRun;
    std::unique_ptr<CModalLimit> m_pLimit;  // from the task on
};

// Runs dlg modally with step run once inside its loop, as above, and returns
// what DoModal returned. The step, or input it posts, must end the dialog.
INT_PTR RunModal(CDialog& dlg, std::function<void()> step);
