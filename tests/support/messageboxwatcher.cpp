#include "messageboxwatcher.h"

#include <algorithm>

#include "wnd.h"

namespace {

CMessageBoxWatcher* g_pWatcher = nullptr;

// The platform's message box shows its text in a static control with this id.
const int kTextControlId = 0xFFFF;

std::wstring WindowText(HWND hWnd)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

bool IsMessageBox(HWND hWnd)
{
    wchar_t className[16] = L"";
    ::GetClassNameW(hWnd, className, 16);
    return std::wstring(className) == L"#32770" && !CWnd::FromHandlePermanent(hWnd);
}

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
    m_answered.push_back(hBox);

    Box box;
    box.caption = WindowText(hBox);
    box.text = WindowText(::GetDlgItem(hBox, kTextControlId));
    for (int id = IDOK; id <= IDCONTINUE; ++id) {
        HWND hButton = ::GetDlgItem(hBox, id);
        if (hButton && (::GetWindowLongW(hButton, GWL_STYLE) & WS_VISIBLE))
            box.buttons.push_back(id);
    }
    box.hOwner = ::GetWindow(hBox, GW_OWNER);
    box.bOwnerEnabled = box.hOwner && ::IsWindowEnabled(box.hOwner);
    m_seen.push_back(box);

    if (m_whileOpen) {
        const std::function<void()> action = std::move(m_whileOpen);
        m_whileOpen = nullptr;
        action();
    }
    ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(m_nAnswer, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(hBox, m_nAnswer)));
}
