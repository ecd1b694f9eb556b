#pragma once
#include <windows.h>
#include <ddraw.h>

// What any program can read of the display it runs on.

// The display's pixel format as DirectDraw reports it: the format of every
// DirectDraw surface made without a format of its own.
DDPIXELFORMAT DisplayPixelFormat();

// Writes the whole screen, as the user sees it, to a 24-bit BMP file.
bool SaveScreenBitmap(const char* path);
