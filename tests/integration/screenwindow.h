#pragma once
#include <windows.h>

// A visible top-level window with a caption, in front, that paints nothing
// itself: whatever reaches its client area came through DirectDraw.
class ScreenWindow {
public:
    ScreenWindow(int x, int y, int width, int height);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    SIZE ClientSize() const;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
};
