#pragma once
#include <windows.h>

#include <string>

// The display's mode, as any program may change it. Before each change the
// pointer goes to a point inside both the mode left and the mode entered:
// Wine moves the X pointer only while it lies inside its desktop's X window,
// and a change that shrinks the desktop past the pointer would strand it
// outside, where no later click or wheel notch reaches a window. The mode
// found at the start comes back when the object goes, so a failed test
// leaves none behind.
class DisplayMode {
public:
    DisplayMode();
    ~DisplayMode();
    DisplayMode(const DisplayMode&) = delete;
    DisplayMode& operator=(const DisplayMode&) = delete;

    // The mode found at the start.
    const DEVMODEW& Start() const { return m_start; }

    // Changes the mode and waits until this process sees it: its size in the
    // system's metrics, its depth in DirectDraw's display format. Empty once
    // it does; otherwise what went wrong.
    std::string Change(DWORD dwWidth, DWORD dwHeight, DWORD dwBits);

private:
    DEVMODEW m_start;
};
