#pragma once
#include <windows.h>

// Lets the window be given any size, from 0 x 0 up to far beyond the screen:
// it answers WM_GETMINMAXINFO in front of the window's procedure with no
// lower bound and a very high upper one, as a system with other metrics
// might, and passes every other message on unchanged.
class CFreeSizing {
public:
    explicit CFreeSizing(HWND hWnd);
    ~CFreeSizing();
    CFreeSizing(const CFreeSizing&) = delete;
    CFreeSizing& operator=(const CFreeSizing&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    WNDPROC m_pfnNext;
};
