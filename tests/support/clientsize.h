#pragma once
#include <windows.h>

// Gives the window a client area of cx x cy, as dragging its frame would; the
// paint that follows is left to the caller's message loop.
void ResizeClient(HWND hWnd, int cx, int cy);

// Resizes the client area as ResizeClient does and has it painted before
// returning.
void ResizeClientAndPaint(HWND hWnd, int cx, int cy);

// The client area's width and height, as the system granted them.
SIZE ClientSize(HWND hWnd);

// The client area's rectangle on the screen.
RECT ClientOnScreen(HWND hWnd);

// The part of the client area that lies on the screen, in client
// coordinates; empty when none does. What reaches past the screen's edges is
// not shown.
RECT ClientPartOnScreen(HWND hWnd);
