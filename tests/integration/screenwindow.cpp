/*
 * Opens a real window whose procedure claims erase and paint messages without drawing, leaving the
 * client area's pixels to others.
 */
#include "screenwindow.h"

#include "clientsize.h"
#include "messagepump.h"

namespace {
const char kClassName[] = "VelmoraScreenWindow";
}

ScreenWindow::ScreenWindow(int x, int y, int width, int height)
    : m_hWnd(nullptr)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc); // fails harmlessly once registered
    // Width and height include caption and borders, so ClientSize() reports less.
    m_hWnd = CreateWindowExA(0, kClassName, "Velmora screen test", WS_OVERLAPPEDWINDOW, x, y, width, height,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hWnd);
    PumpMessages(100);
}

ScreenWindow::~ScreenWindow()
{
    DestroyWindow(m_hWnd);
}

SIZE ScreenWindow::ClientSize() const
{
    // Without the leading :: the name would find this member instead.
    return ::ClientSize(m_hWnd);
}

LRESULT CALLBACK ScreenWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        // Unless validated, the area stays dirty and WM_PAINT keeps coming.
        ValidateRect(hWnd, nullptr);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
