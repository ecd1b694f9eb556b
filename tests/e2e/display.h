#pragma once
#include <windows.h>
#include <ddraw.h>

#include "picture.h"

// What any program can read of the display it runs on.

// The display's pixel format as DirectDraw reports it: the format of every
// DirectDraw surface made without a format of its own.
DDPIXELFORMAT DisplayPixelFormat();

// The pixels of a rectangle of the screen (screen coordinates), in the format
// pf: what has reached the screen, whoever drew it.
Picture CaptureScreen(const RECT& rc, const DDPIXELFORMAT& pf);

// The size of the text in the screen's default font.
SIZE ScreenTextExtent(const char* text);

// Writes the whole screen, as the user sees it, to a 24-bit BMP file.
bool SaveScreenBitmap(const char* path);
