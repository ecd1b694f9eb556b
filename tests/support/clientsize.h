#pragma once
#include <windows.h>

// Gives the window a client area of cx x cy, as dragging its frame would, and
// has it painted before returning.
void SetClientSize(HWND hWnd, int cx, int cy);
