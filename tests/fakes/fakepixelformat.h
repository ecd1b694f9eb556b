#pragma once
#include <windows.h>
#include <ddraw.h>

// An RGB pixel format of the fake: 32-bit 8-8-8, 24-bit 8-8-8 or 16-bit 5-6-5.
class FakePixelFormat {
public:
    static FakePixelFormat Rgb32();
    static FakePixelFormat Rgb24();
    static FakePixelFormat Rgb565();

    // The known format that the description names, or false when there is none.
    static bool FromDesc(const DDPIXELFORMAT& pf, FakePixelFormat* pFormat);

    DWORD Bits() const { return m_dwBits; }
    DWORD BytesPerPixel() const { return m_dwBits / 8; }
    DWORD RedMask() const { return m_dwRed; }
    DWORD GreenMask() const { return m_dwGreen; }
    DWORD BlueMask() const { return m_dwBlue; }

    // The pixel value of a GDI colour (0x00BBGGRR), low channel bits dropped.
    DWORD FromColorref(COLORREF cr) const;
    DDPIXELFORMAT Describe() const;

    bool operator==(const FakePixelFormat& other) const;
    bool operator!=(const FakePixelFormat& other) const { return !(*this == other); }

private:
    FakePixelFormat(DWORD dwBits, DWORD dwRed, DWORD dwGreen, DWORD dwBlue);

    DWORD m_dwBits;
    DWORD m_dwRed;
    DWORD m_dwGreen;
    DWORD m_dwBlue;
};
