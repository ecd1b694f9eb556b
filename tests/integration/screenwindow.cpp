/*
 * Puts up a real window for tests that read the screen, and waits in the constructor until it is
 * visible and in front. The window procedure keeps GDI from drawing in the client area, and the
 * destructor destroys the window but leaves its class registered for the next one.
 */
#include "screenwindow.h"

#include <gtest/gtest.h>

#include <string>

#include "clientsize.h"
#include "messagepump.h"
#include "waituntil.h"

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
    m_hWnd = CreateWindowExA(0, kClassName, "Velmora screen test", WS_OVERLAPPEDWINDOW, x, y, width, height,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hWnd);
    UpdateWindow(m_hWnd);
    // The window manager (Wine's desktop) takes its time to bring it in front.
    const HWND hWnd = m_hWnd;
    // Each look pumps messages first, so that the window can handle its activation. A timeout
    // fails the test but does not stop it, and names the window that was in front instead.
    EXPECT_EQ("", WaitUntil("the test window shown in front", [hWnd] {
        PumpMessages(0);
        return IsWindowVisible(hWnd) && GetForegroundWindow() == hWnd;
    }, [] { return "the foreground window " + std::to_string(reinterpret_cast<UINT_PTR>(GetForegroundWindow())); }));
}

ScreenWindow::~ScreenWindow()
{
    DestroyWindow(m_hWnd);
}

SIZE ScreenWindow::ClientSize() const
{
    // Without the leading colons the name would find this member itself, which takes no argument.
    return ::ClientSize(m_hWnd);
}

LRESULT CALLBACK ScreenWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_ERASEBKGND:
        // Nonzero tells Windows that the background is done, so pixels already there stay.
        return TRUE;
    case WM_PAINT:
        // Without this the area would stay invalid and WM_PAINT would keep coming.
        ValidateRect(hWnd, nullptr);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
