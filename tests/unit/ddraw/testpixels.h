#pragma once
#include <windows.h>

#include "fakebitmap.h"

// How many pixels of the rectangle hold the raw value.
inline int CountPixels(const FakeBitmap& bitmap, const RECT& rc, DWORD dwValue)
{
    int n = 0;
    for (LONG y = rc.top; y < rc.bottom; ++y)
        for (LONG x = rc.left; x < rc.right; ++x)
            n += bitmap.Pixel(x, y) == dwValue;
    return n;
}
