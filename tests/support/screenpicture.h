#pragma once
#include <windows.h>
#include <ddraw.h>

#include "picture.h"

// The pixels of a rectangle of the screen (screen coordinates), read through
// the screen's DC into memory of the format pf: what has reached the screen,
// whoever drew it (PrintWindow gives black for DirectDraw content under
// Wine). The bits of no channel are cleared: on a screen they mean nothing.
Picture ScreenPicture(const RECT& rc, const DDPIXELFORMAT& pf);

// What the screen shows of a part of the window's client area (in client
// coordinates), read as ScreenPicture reads it.
Picture ClientPicture(HWND hWnd, const RECT& part, const DDPIXELFORMAT& pf);
