#include "dialogtest.h"

#include "dialog.h"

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

// A message box shown during the initialisation runs a loop of its own: the
// step waits for the dialog's loop, which runs once the dialog is shown.
void CALLBACK RunStep(HWND /*hWnd*/, UINT /*message*/, UINT_PTR nIDEvent, DWORD /*dwTime*/)
{
    if (!::IsWindowVisible(g_pDialog->GetSafeHwnd()))
        return;
    ::KillTimer(nullptr, nIDEvent);
    (*g_pStep)();
    g_pDialog->EndDialog(IDOK);
}

} // namespace

void RunDialog(CDialog& dlg, const std::function<void()>& step)
{
    g_pDialog = &dlg;
    g_pStep = &step;
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RunStep);
    dlg.DoModal();
    ::KillTimer(nullptr, nTimer);
    g_pDialog = nullptr;
    g_pStep = nullptr;
}

void Repaint(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
