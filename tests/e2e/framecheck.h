#pragma once
#include <windows.h>

#include <string>

// The text the program measures to size its timing text's surface.
extern const char kTimingTextTemplate[];

// Where the timing text stands in the client area: at (20, 20), as large as
// the template in the screen's default font.
RECT TimingTextRect();

// Empty when the window's client area, read from the screen, shows the frame
// the program draws at the ring shift: outside the timing text, pixel for
// pixel the ring pattern computed for the client size; inside it, yellow text
// on black. Otherwise what differs.
std::string FrameDifferences(HWND hWnd, int shift);
