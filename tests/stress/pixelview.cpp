/*
 * Narrows a view to a rectangle without copying pixels, and counts the pixels in which two views
 * differ by reading both as raw values.
 */
#include "pixelview.h"

#include <algorithm>
#include <cstring>

PixelView PixelView::Crop(const RECT& rc) const
{
    const LONG left = std::max<LONG>(rc.left, 0), top = std::max<LONG>(rc.top, 0);
    const LONG right = std::min(rc.right, nWidth), bottom = std::min(rc.bottom, nHeight);
    PixelView part = *this;
    // With 4 bytes per pixel, a left of 10 and a top of 2 move the origin by 2 * nPitch + 40
    // bytes.
    part.pBits = pBits + top * nPitch + left * static_cast<LONG>(nBytesPerPixel);
    part.nWidth = std::max<LONG>(right - left, 0);
    part.nHeight = std::max<LONG>(bottom - top, 0);
    return part;
}

DWORD PixelView::Pixel(LONG x, LONG y) const
{
    DWORD value = 0;
    // Bytes beyond nBytesPerPixel stay 0, so narrow pixels compare cleanly; the DWORD holds at
    // most 4.
    std::memcpy(&value, pBits + y * nPitch + x * static_cast<LONG>(nBytesPerPixel), nBytesPerPixel);
    return value;
}

long CountDifferences(const PixelView& a, const PixelView& b, const RECT* pSkip)
{
    const LONG width = std::min(a.nWidth, b.nWidth), height = std::min(a.nHeight, b.nHeight);
    long n = 0;
    for (LONG y = 0; y < height; ++y) {
        const bool bRowSkipped = pSkip && y >= pSkip->top && y < pSkip->bottom;
        for (LONG x = 0; x < width; ++x) {
            if (bRowSkipped && x >= pSkip->left && x < pSkip->right)
                continue;
            n += a.Pixel(x, y) != b.Pixel(x, y);
        }
    }
    return n;
}
