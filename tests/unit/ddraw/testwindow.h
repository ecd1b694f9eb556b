#pragma once
#include <windows.h>

#include <string>

// A real top-level window for the screen's tests, never shown. Once made, it
// notes in the fake DirectDraw's call log each style change and each
// SetWindowPos it receives ("WM_STYLECHANGED ...", "WM_WINDOWPOSCHANGING ..."),
// so that a test sees the window work in order with the DirectDraw calls.
class TestWindow {
public:
    struct Options {
        DWORD dwStyle = WS_POPUP;
        DWORD dwExStyle = 0;
        RECT rcWindow = {100, 100, 420, 340}; // outer rectangle on the screen
        bool bMenu = false;
    };

    TestWindow();
    explicit TestWindow(const Options& options);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    LONG Style() const;
    RECT WindowRect() const;
    SIZE ClientSize() const;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    HMENU m_hMenu;
};
