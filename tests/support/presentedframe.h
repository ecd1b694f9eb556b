#pragma once
#include <windows.h>

#include "picture.h"

// What the fake display shows under the window's client area; 0 x 0 when
// nothing was presented.
Picture PresentedPicture(HWND hWnd);
