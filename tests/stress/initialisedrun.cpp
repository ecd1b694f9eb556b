#include "initialisedrun.h"

#include "modallimit.h"
#include "stressdlg.h"
#include "winapp.h"

namespace {

struct PendingStep {
    CStressDlg* pDlg;
    std::function<void()> step;
    UINT_PTR nTimer;
    CModalLimit* pLimit;
};

PendingStep* g_pPending = nullptr;

void CALLBACK OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR /*nIDEvent*/, DWORD /*dwTime*/)
{
    PendingStep* p = g_pPending;
    if (!p || !p->pDlg->IsInitialised() || !::IsWindowVisible(p->pDlg->GetSafeHwnd()))
        return;
    // Once only, and before the step: it may run loops of its own.
    ::KillTimer(nullptr, p->nTimer);
    g_pPending = nullptr;
    p->pLimit->StepBegins();
    p->step();
    p->pLimit->StepEnded();
}

} // namespace

INT_PTR RunInitialised(CStressDlg& dlg, std::function<void()> step)
{
    CModalLimit limit("RunInitialised", "the dialog to be initialised and shown",
                      [&dlg] { return dlg.GetSafeHwnd(); });
    PendingStep pending = { &dlg, std::move(step), 0, &limit };
    pending.nTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &OnTimer);
    g_pPending = &pending;
    // The main window, as at the application's start-up: it owns the About box.
    AfxGetApp()->m_pMainWnd = &dlg;
    const INT_PTR nResult = dlg.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
    if (g_pPending) {
        ::KillTimer(nullptr, pending.nTimer);
        g_pPending = nullptr;
    }
    return nResult;
}
