#include "modaltask.h"

#include <algorithm>
#include <vector>

#include "dialog.h"
#include "winapp.h"
#include "wnd.h"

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

CModalTask::CModalTask(std::function<void()> task, const CDialog* pDialog)
    : m_task(std::move(task)),
      m_pDialog(pDialog),
      m_nTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &CModalTask::OnTimer)),
      m_bHasRun(false)
{
    if (pDialog)
        m_pLimit = std::make_unique<CModalLimit>("RunModal", "the dialog to be shown, with no box of its set-up open over it",
                                                 [pDialog] { return pDialog->GetSafeHwnd(); });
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

bool CModalTask::IsDue() const
{
    if (!m_pDialog)
        return true;
    const HWND hWnd = m_pDialog->GetSafeHwnd();
    return hWnd && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd);
}

void CALLBACK CModalTask::OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR nIDEvent,
                                  DWORD /*dwTime*/)
{
    for (CModalTask* pTask : PendingTasks()) {
        if (pTask->m_nTimer != nIDEvent)
            continue;
        if (!pTask->IsDue())
            return;
        // Once only, and before the task: it may run a loop of its own.
        ::KillTimer(nullptr, nIDEvent);
        Forget(pTask);
        pTask->m_bHasRun = true;
        if (!pTask->m_pLimit) {
            const HWND hDialog = InnermostDialog();
            pTask->m_pLimit = std::make_unique<CModalLimit>("CModalTask", "its loop", [hDialog] { return hDialog; });
        }
        pTask->m_pLimit->StepBegins();
        pTask->m_task();
        pTask->m_pLimit->StepEnded();
        return;
    }
}

INT_PTR RunModal(CDialog& dlg, std::function<void()> step)
{
    CWinApp* pApp = AfxGetApp();
    const bool bMainWindow = pApp && !pApp->m_pMainWnd;
    if (bMainWindow)
        pApp->m_pMainWnd = &dlg;
    CModalTask task(std::move(step), &dlg);
    const INT_PTR nResult = dlg.DoModal();
    if (bMainWindow)
        pApp->m_pMainWnd = nullptr;
    return nResult;
}

void RunModalAndEnd(CDialog& dlg, std::function<void()> step)
{
    RunModal(dlg, [&] {
        step();
        dlg.EndDialog(IDOK);
    });
}
