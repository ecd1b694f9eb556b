#pragma once
#include <windows.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "clientsize.h"

// What any program may read of any window, with the platform alone, and the
// same as text for what a wait saw.

std::wstring WindowText(HWND hWnd);
std::wstring ClassName(HWND hWnd);

// A message box of this process: a dialog window (class "#32770") that the
// platform runs itself, its dialog procedure not in this executable, as no
// dialog of the program's or of a test's is.
bool IsMessageBox(HWND hWnd);

// The text that a message box shows.
std::wstring MessageBoxText(HWND hBox);

inline RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

// The input state of the thread that made the window: its active, focus and
// capture windows, and whether it is in a moving, sizing or menu loop.
inline GUITHREADINFO ThreadInput(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(hWnd, nullptr), &info);
    return info;
}

inline bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator==(SIZE a, SIZE b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

inline bool operator==(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

// Rectangles as GoogleTest prints them.
inline void PrintTo(const RECT& rc, std::ostream* os)
{
    *os << "(" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << ")";
}

inline std::string Text(POINT pt)
{
    return "(" + std::to_string(pt.x) + ", " + std::to_string(pt.y) + ")";
}

inline std::string Text(SIZE size)
{
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}

inline std::string Text(const RECT& rc)
{
    return Text(POINT{rc.left, rc.top}) + "-" + Text(POINT{rc.right, rc.bottom});
}

inline std::string Narrow(const std::wstring& wide)
{
    std::string text(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0,
                                                                 nullptr, nullptr)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &text[0], static_cast<int>(text.size()), nullptr, nullptr);
    text.pop_back();  // the terminator
    return text;
}

// A window as its handle, caption and class.
inline std::string Text(HWND hWnd)
{
    if (!hWnd)
        return "none";
    char handle[16];
    std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(hWnd));
    return std::string(handle) + " \"" + Narrow(WindowText(hWnd)) + "\" " + Narrow(ClassName(hWnd));
}

// Where the window is and in what state.
inline std::string WindowState(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return "no window";
    return "the window at " + Text(WindowRect(hWnd)) + ", its client area at " + Text(ClientOnScreen(hWnd)) +
           (::IsIconic(hWnd) ? ", minimised" : "") + (::IsZoomed(hWnd) ? ", maximised" : "");
}

inline std::string Text(const GUITHREADINFO& info)
{
    std::string loops;
    if (info.flags & GUI_INMOVESIZE)
        loops += " moving or sizing";
    if (info.flags & GUI_INMENUMODE)
        loops += " in a menu";
    return "active " + Text(info.hwndActive) + ", focus " + Text(info.hwndFocus) + ", capture " +
           Text(info.hwndCapture) + (loops.empty() ? ", in no loop" : "," + loops);
}
