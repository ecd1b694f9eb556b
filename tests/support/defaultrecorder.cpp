/*
 * A thread-local CBT hook catches the creation of the next dialog window and replaces its window
 * procedure. From then on WindowProc records the watched messages, both in m_calls and in the
 * fake's log, and passes every message on to the saved procedure. The static callbacks reach the
 * recorder through g_pRecorder.
 */
#include "defaultrecorder.h"

#include <algorithm>
#include <string>

#include "fakeddraw.h"
#include "wnd.h"

namespace {

// Holds one recorder at a time, as a second would replace the first here.
CDefaultRecorder* g_pRecorder = nullptr;
// Kept past the recorder: its window may outlive it.
WNDPROC g_pfnDialog = nullptr;

std::string MessageName(UINT message)
{
    switch (message) {
    case WM_PAINT: return "WM_PAINT";
    case WM_SIZE: return "WM_SIZE";
    case WM_MOVE: return "WM_MOVE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_ICONERASEBKGND: return "WM_ICONERASEBKGND";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    default: return "message " + std::to_string(message);
    }
}

} // namespace

CDefaultRecorder::CDefaultRecorder(std::vector<UINT> watched)
    : m_watched(std::move(watched)),
      m_hHook(::SetWindowsHookExW(WH_CBT, &CDefaultRecorder::OnCbt, nullptr, ::GetCurrentThreadId())),
      m_hWnd(nullptr)
{
    g_pRecorder = this;
}

CDefaultRecorder::~CDefaultRecorder()
{
    // The hook goes, but the window keeps WindowProc; with g_pRecorder null it merely forwards.
    if (m_hHook)
        ::UnhookWindowsHookEx(m_hHook);
    g_pRecorder = nullptr;
}

size_t CDefaultRecorder::Count(UINT message) const
{
    return static_cast<size_t>(std::count_if(m_calls.begin(), m_calls.end(),
                                             [&](const Call& call) { return call.message == message; }));
}

LRESULT CALLBACK CDefaultRecorder::OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    CDefaultRecorder* p = g_pRecorder;
    // Once m_hWnd is set, later windows are ignored, so a message box or second dialog is not
    // recorded.
    if (nCode == HCBT_CREATEWND && p && !p->m_hWnd) {
        const CBT_CREATEWNDW* pCreate = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        // The dialog's own window, not one of its controls.
        if (!(pCreate->lpcs->style & WS_CHILD)) {
            p->m_hWnd = reinterpret_cast<HWND>(wParam);
            // SetWindowLongPtrW returns the previous procedure, which WindowProc needs for
            // forwarding.
            g_pfnDialog = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
                p->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK CDefaultRecorder::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDefaultRecorder* p = g_pRecorder;
    // Before the binding every message comes here straight from the platform.
    if (p && hWnd == p->m_hWnd && CWnd::FromHandlePermanent(hWnd)
        && std::find(p->m_watched.begin(), p->m_watched.end(), message) != p->m_watched.end()) {
        // Recorded before forwarding, so the note precedes any calls made during the default
        // handling.
        p->m_calls.push_back({message, wParam, lParam});
        FakeDDraw::Instance().Note("Default " + MessageName(message));
    }
    return ::CallWindowProcW(g_pfnDialog, hWnd, message, wParam, lParam);
}
