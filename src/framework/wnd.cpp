#include "wnd.h"

#include "winapp.h"

namespace {

// The window property that holds a bound window's object.
const wchar_t kObjectProperty[] = L"Velmora.CWnd";

} // namespace

CWnd::CWnd()
    : m_hWnd(nullptr),
      m_pfnSuper(nullptr),
      m_current{ WM_NULL, 0, 0 },
      m_hDestructionHook(nullptr),
      m_bDestroying(false)
{
}

// A window that outlives its object gets its own procedure back.
CWnd::~CWnd()
{
    if (m_hWnd)
        UnbindWindow();
}

HWND CWnd::GetSafeHwnd() const
{
    return m_hWnd;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert)
{
    m_menuSystem.m_hMenu = ::GetSystemMenu(m_hWnd, bRevert);
    return m_menuSystem.m_hMenu ? &m_menuSystem : nullptr;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                               reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    if (!m_pfnSuper)
        return 0;
    return ::CallWindowProcW(m_pfnSuper, m_hWnd, m_current.message, m_current.wParam,
                             m_current.lParam);
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
{
    Default();
}

void CWnd::OnMove(int /*x*/, int /*y*/)
{
    Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnDisplayChange(UINT /*nImageDepth*/, int /*cxScreen*/, int /*cyScreen*/)
{
    Default();
}

void CWnd::OnSysCommand(UINT /*nID*/, LPARAM /*lParam*/)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT /*nFlags*/, short /*zDelta*/, POINT /*pt*/)
{
    return static_cast<BOOL>(Default());
}

void CWnd::BindWindow(HWND hWnd)
{
    m_hWnd = hWnd;
    m_bDestroying = false;
    // Any program can send any window WM_DESTROY or WM_NCDESTROY. Only the
    // thread's own DestroyWindow, which the hook announces, ends the binding.
    m_hDestructionHook = ::SetWindowsHookExW(WH_CBT, &CWnd::DestructionHookProc, nullptr,
                                             ::GetCurrentThreadId());
    ::SetPropW(hWnd, kObjectProperty, this);
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
}

void CWnd::UnbindWindow()
{
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropW(m_hWnd, kObjectProperty);
    if (m_hDestructionHook)
        ::UnhookWindowsHookEx(m_hDestructionHook);
    m_hDestructionHook = nullptr;
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return static_cast<CWnd*>(::GetPropW(hWnd, kObjectProperty));
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Outside a destruction they are another program's word only: the window
    // and its object go on as before.
    if ((message == WM_DESTROY || message == WM_NCDESTROY) && !m_bDestroying)
        return 0;

    // A handler may cause other messages to be dispatched (a paint inside a
    // size, a modal box inside a command): each gets back its own on return.
    const Message previous = m_current;
    m_current = { message, wParam, lParam };

    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) {
        // Commands that no window handles go to the application (the help command).
        CWinApp* pApp = AfxGetApp();
        if (message != WM_COMMAND || !pApp || !pApp->OnWndMsg(message, wParam, lParam, &lResult))
            lResult = Default();
    }

    m_current = previous;
    if (message == WM_NCDESTROY)
        UnbindWindow();
    return lResult;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hWnd, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    return pWnd->WindowProc(message, wParam, lParam);
}

LRESULT CALLBACK CWnd::DestructionHookProc(int nCode, WPARAM wParam, LPARAM lParam) noexcept
{
    if (nCode == HCBT_DESTROYWND) {
        if (CWnd* pWnd = FromHandlePermanent(reinterpret_cast<HWND>(wParam)))
            pWnd->m_bDestroying = true;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
