/*
 * Sizes a window by its client area and locates that area on the screen, for tests that think in
 * client pixels while Windows sizes and places whole windows.
 */
#include "clientsize.h"

void ResizeClient(HWND hWnd, int cx, int cy)
{
    RECT rc = {0, 0, cx, cy};
    ::AdjustWindowRectEx(&rc, static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE)));
    ::SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ResizeClientAndPaint(HWND hWnd, int cx, int cy)
{
    ResizeClient(hWnd, cx, cy);
    ::UpdateWindow(hWnd);
}

SIZE ClientSize(HWND hWnd)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

RECT ClientOnScreen(HWND hWnd)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Returns the visible part in client coordinates, empty when none is visible. A client area from
// (-10, 20) to (190, 170) on a large enough screen gives (10, 0) to (200, 150).
RECT ClientPartOnScreen(HWND hWnd)
{
    const RECT client = ClientOnScreen(hWnd);
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    RECT part = {0, 0, 0, 0};
    if (::IntersectRect(&part, &client, &screen))
        ::OffsetRect(&part, -client.left, -client.top);
    return part;
}
