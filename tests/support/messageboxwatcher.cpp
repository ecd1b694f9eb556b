/*
 * A thread timer looks through the windows of the thread at each tick and hands each message box
 * it finds to Answer, which records the box, runs a waiting action and posts the button press. The
 * timer is dispatched by the box's own loop, so the code that opened the box can stay blocked in
 * it.
 */
#include "messageboxwatcher.h"

#include <algorithm>

#include "windowinfo.h"

namespace {

// The timer callback has no parameter for an object, so it finds the watcher here; this holds one
// watcher at a time.
CMessageBoxWatcher* g_pWatcher = nullptr;

} // namespace

CMessageBoxWatcher::CMessageBoxWatcher(int nAnswer)
    : m_nAnswer(nAnswer),
      m_nTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &CMessageBoxWatcher::OnTimer))
{
    g_pWatcher = this;
}

CMessageBoxWatcher::~CMessageBoxWatcher()
{
    ::KillTimer(nullptr, m_nTimer);
    g_pWatcher = nullptr;
}

const std::vector<CMessageBoxWatcher::Box>& CMessageBoxWatcher::Seen() const
{
    return m_seen;
}

void CMessageBoxWatcher::WhileNextBoxIsOpen(std::function<void()> action)
{
    m_whileOpen = std::move(action);
}

void CALLBACK CMessageBoxWatcher::OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR /*nIDEvent*/,
                                          DWORD /*dwTime*/)
{
    if (g_pWatcher)
        ::EnumThreadWindows(::GetCurrentThreadId(), &CMessageBoxWatcher::OnThreadWindow, 0);
}

BOOL CALLBACK CMessageBoxWatcher::OnThreadWindow(HWND hWnd, LPARAM /*lParam*/)
{
    if (IsMessageBox(hWnd))
        g_pWatcher->Answer(hWnd);
    return TRUE;
}

void CMessageBoxWatcher::Answer(HWND hBox)
{
    // The pressed box goes away once its loop takes the posted command.
    if (std::find(m_answered.begin(), m_answered.end(), hBox) != m_answered.end())
        return;
    // Noted before the action runs: the action may dispatch messages, and a further tick would
    // otherwise answer the same box again.
    m_answered.push_back(hBox);

    Box box;
    box.caption = WindowText(hBox);
    box.text = MessageBoxText(hBox);
    for (int id = IDOK; id <= IDCONTINUE; ++id) {
        HWND hButton = ::GetDlgItem(hBox, id);
        if (hButton && (::GetWindowLongW(hButton, GWL_STYLE) & WS_VISIBLE))
            box.buttons.push_back(id);
    }
    box.hOwner = ::GetWindow(hBox, GW_OWNER);
    box.bOwnerEnabled = box.hOwner && ::IsWindowEnabled(box.hOwner);
    m_seen.push_back(box);

    if (m_whileOpen) {
        // Taken out before the call, so the action runs for one box only and may itself set an
        // action for a later one.
        const std::function<void()> action = std::move(m_whileOpen);
        m_whileOpen = nullptr;
        action();
    }
    ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(m_nAnswer, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(hBox, m_nAnswer)));
}
