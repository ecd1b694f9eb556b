#include "modaltask.h"

#include <algorithm>
#include <vector>

#include "dialog.h"

namespace {

// Tasks waiting for their timer; a task may start another loop with tasks of its own.
std::vector<CModalTask*>& PendingTasks()
{
    static std::vector<CModalTask*> tasks;
    return tasks;
}

void Forget(CModalTask* pTask)
{
    std::vector<CModalTask*>& tasks = PendingTasks();
    tasks.erase(std::remove(tasks.begin(), tasks.end(), pTask), tasks.end());
}

BOOL CALLBACK FindEnabledDialog(HWND hWnd, LPARAM lParam)
{
    if (!::IsWindowEnabled(hWnd) || !CWnd::FromHandlePermanent(hWnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// The dialog whose modal loop runs now: a dialog in its loop disables its
// owner, so of this thread's dialogs only the innermost is enabled.
HWND InnermostDialog()
{
    HWND hDialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindEnabledDialog, reinterpret_cast<LPARAM>(&hDialog));
    return hDialog;
}

} // namespace

CModalTask::CModalTask(std::function<void()> task)
    : m_task(std::move(task)),
      m_nTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &CModalTask::OnTimer)),
      m_bHasRun(false)
{
    PendingTasks().push_back(this);
}

CModalTask::~CModalTask()
{
    if (!m_bHasRun) {
        ::KillTimer(nullptr, m_nTimer);
        Forget(this);
    }
}

bool CModalTask::HasRun() const
{
    return m_bHasRun;
}

void CALLBACK CModalTask::OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR nIDEvent,
                                  DWORD /*dwTime*/)
{
    for (CModalTask* pTask : PendingTasks()) {
        if (pTask->m_nTimer != nIDEvent)
            continue;
        // Once only, and before the task: it may run a loop of its own.
        ::KillTimer(nullptr, nIDEvent);
        Forget(pTask);
        pTask->m_bHasRun = true;
        const HWND hDialog = InnermostDialog();
        pTask->m_pLimit = std::make_unique<CModalLimit>("CModalTask", "its loop", [hDialog] { return hDialog; });
        pTask->m_pLimit->StepBegins();
        pTask->m_task();
        pTask->m_pLimit->StepEnded();
        return;
    }
}

INT_PTR RunModal(CDialog& dlg, std::function<void()> step)
{
    CModalTask task(std::move(step));
    return dlg.DoModal();
}
