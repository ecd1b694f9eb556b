#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

// What any program may read of any window, and the same as text for what a
// wait saw.

inline std::wstring WindowText(HWND hWnd)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

inline std::wstring ClassName(HWND hWnd)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    return name;
}

inline SIZE ClientSize(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

inline RECT ClientOnScreen(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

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
