#pragma once
#include <windows.h>

#include <cstdint>

// A rectangle of pixels in memory: a surface, a screen copy or an expected
// picture. Pixels are compared as raw values of bytesPerPixel bytes.
struct PixelView {
    const uint8_t* pBits;  // pixel (0, 0)
    LONG nPitch;
    DWORD nBytesPerPixel;
    LONG nWidth;
    LONG nHeight;

    // The part of this view inside rc (clipped to it), with its own (0, 0).
    PixelView Crop(const RECT& rc) const;
    DWORD Pixel(LONG x, LONG y) const;
};

// Pixels of a and b (compared where both have them) that differ, leaving out
// those inside pSkip (in the views' coordinates) when it is given.
long CountDifferences(const PixelView& a, const PixelView& b, const RECT* pSkip = nullptr);
