#pragma once
#include <windows.h>

#include "fakepixelformat.h"
#include "picture.h"

// The pixels of a fake surface: a top-down GDI DIB section, so that a memory
// DC selecting it draws into the very bytes that Lock hands out.
class FakeBitmap {
public:
    FakeBitmap(DWORD dwWidth, DWORD dwHeight, const FakePixelFormat& format);
    ~FakeBitmap();
    FakeBitmap(const FakeBitmap&) = delete;
    FakeBitmap& operator=(const FakeBitmap&) = delete;

    DWORD Width() const { return m_dwWidth; }
    DWORD Height() const { return m_dwHeight; }
    LONG Pitch() const { return m_lPitch; }
    const FakePixelFormat& Format() const { return m_Format; }
    HBITMAP Handle() const { return m_hBitmap; }
    BYTE* Bits() const { return m_pBits; }
    BYTE* Address(DWORD x, DWORD y) const;

    // Raw pixel values in the bitmap's own format. Outside the bitmap a read
    // gives kNoPixel, which no pixel of 16 or 24 bits and no 8-8-8 colour
    // equals, and a write does nothing: a test that strays fails, not crashes.
    static const DWORD kNoPixel = 0xFFFFFFFF;
    DWORD Pixel(DWORD x, DWORD y) const;
    void SetPixel(DWORD x, DWORD y, DWORD dwValue);
    void Fill(const RECT& rc, DWORD dwValue);
    // Fills every byte, to stand for memory whose content is undefined.
    void Scribble(BYTE value);
    // A copy of the pixels (of those inside rc, clipped to the bitmap), for
    // comparing with the picture a frame should be; read straight from the
    // bitmap, it adds no call to the log.
    Picture ToPicture() const;
    Picture ToPicture(const RECT& rc) const;

private:
    DWORD m_dwWidth;
    DWORD m_dwHeight;
    LONG m_lPitch;
    FakePixelFormat m_Format;
    HBITMAP m_hBitmap;
    BYTE* m_pBits;
};
