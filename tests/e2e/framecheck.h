#pragma once
#include <windows.h>

#include <string>

// Empty when the window's client area, as far as it lies on the screen, shows
// the frame the program draws at the ring shift: outside the timing text,
// pixel for pixel the ring pattern computed for the client size; inside it,
// yellow text on black. Otherwise what differs.
std::string FrameDifferences(HWND hWnd, int shift);
