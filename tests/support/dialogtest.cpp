#include "dialogtest.h"

#include "dialog.h"
#include "modallimit.h"

std::vector<std::wstring> DialogTest::BoxTexts() const
{
    std::vector<std::wstring> texts;
    for (const CMessageBoxWatcher::Box& box : boxes.Seen())
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> DialogTest::Trace(size_t from, const std::set<std::string>& methods) const
{
    std::vector<std::string> trace;
    const std::vector<FakeCall>& calls = fake.Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        const bool bNote = calls[i].object == 0 && calls[i].method != "DirectDrawCreateEx";
        if (bNote || methods.count(calls[i].method))
            trace.push_back(calls[i].method);
    }
    return trace;
}

namespace {

CDialog* g_pDialog = nullptr;
const std::function<void()>* g_pStep = nullptr;
CModalLimit* g_pLimit = nullptr;

// A message box shown during the initialisation runs a loop of its own: the
// step waits for the dialog's loop, which runs once the dialog is shown.
void CALLBACK RunStep(HWND /*hWnd*/, UINT /*message*/, UINT_PTR nIDEvent, DWORD /*dwTime*/)
{
    if (!::IsWindowVisible(g_pDialog->GetSafeHwnd()))
        return;
    ::KillTimer(nullptr, nIDEvent);
    g_pLimit->StepBegins();
    (*g_pStep)();
    g_pDialog->EndDialog(IDOK);
    g_pLimit->StepEnded();
}

} // namespace

void RunDialog(CDialog& dlg, const std::function<void()>& step)
{
    CModalLimit limit("RunDialog", "the dialog to be shown", [&dlg] { return dlg.GetSafeHwnd(); });
    g_pDialog = &dlg;
    g_pStep = &step;
    g_pLimit = &limit;
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RunStep);
    dlg.DoModal();
    ::KillTimer(nullptr, nTimer);
    g_pDialog = nullptr;
    g_pStep = nullptr;
    g_pLimit = nullptr;
}

void Repaint(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
