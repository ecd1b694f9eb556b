/*
 * Keeps pixels in a top-down DIB section, so that GDI drawing and direct memory access reach the
 * same bytes. Address computes a location without checking it; Pixel and SetPixel check the
 * coordinates before they use it, and Fill relies on that. Reading pixels first flushes GDI, whose
 * drawing may still be queued.
 */
#include "fakebitmap.h"

#include <algorithm>
#include <cstring>

// Rows are padded to whole 32-bit units, as DIBs require. Three pixels of 24 bits are 72 bits: (72
// + 31) / 32 = 3 units, so the pitch is 12 bytes.
FakeBitmap::FakeBitmap(DWORD dwWidth, DWORD dwHeight, const FakePixelFormat& format)
    : m_dwWidth(dwWidth), m_dwHeight(dwHeight),
      m_lPitch(static_cast<LONG>((dwWidth * format.Bits() + 31) / 32 * 4)),
      m_Format(format), m_hBitmap(nullptr), m_pBits(nullptr)
{
    // BITMAPINFO has room for one colour entry; the three masks need three.
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } info;
    std::memset(&info, 0, sizeof(info));
    info.header.biSize = sizeof(info.header);
    info.header.biWidth = static_cast<LONG>(dwWidth);
    info.header.biHeight = -static_cast<LONG>(dwHeight); // top-down, like a locked surface
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(format.Bits());
    // 24-bit DIBs are always 8-8-8 and take no masks.
    if (format.Bits() != 24) {
        // BI_BITFIELDS makes GDI read the three masks straight after the header, where the struct
        // places them.
        info.header.biCompression = BI_BITFIELDS;
        info.masks[0] = format.RedMask();
        info.masks[1] = format.GreenMask();
        info.masks[2] = format.BlueMask();
    }
    void* pBits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                 &pBits, nullptr, 0);
    m_pBits = static_cast<BYTE*>(pBits);
}

FakeBitmap::~FakeBitmap()
{
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
}

BYTE* FakeBitmap::Address(DWORD x, DWORD y) const
{
    return m_pBits + y * m_lPitch + x * m_Format.BytesPerPixel();
}

DWORD FakeBitmap::Pixel(DWORD x, DWORD y) const
{
    if (x >= m_dwWidth || y >= m_dwHeight)
        return kNoPixel;
    GdiFlush();
    DWORD dwValue = 0;
    // Copies only the bytes of one pixel; the rest of dwValue stays zero, so narrow formats
    // compare equal to plain values.
    std::memcpy(&dwValue, Address(x, y), m_Format.BytesPerPixel());
    return dwValue;
}

void FakeBitmap::SetPixel(DWORD x, DWORD y, DWORD dwValue)
{
    if (x >= m_dwWidth || y >= m_dwHeight)
        return;
    std::memcpy(Address(x, y), &dwValue, m_Format.BytesPerPixel());
}

void FakeBitmap::Fill(const RECT& rc, DWORD dwValue)
{
    // No clipping is needed here: a coordinate of -1 becomes 0xFFFFFFFF as a DWORD, and SetPixel
    // ignores it.
    for (LONG y = rc.top; y < rc.bottom; ++y)
        for (LONG x = rc.left; x < rc.right; ++x)
            SetPixel(static_cast<DWORD>(x), static_cast<DWORD>(y), dwValue);
}

void FakeBitmap::Scribble(BYTE value)
{
    // Covers the padding at the end of each row too.
    std::memset(m_pBits, value, static_cast<size_t>(m_lPitch) * m_dwHeight);
}

Picture FakeBitmap::ToPicture() const
{
    return ToPicture(RECT{0, 0, static_cast<LONG>(m_dwWidth), static_cast<LONG>(m_dwHeight)});
}

Picture FakeBitmap::ToPicture(const RECT& rc) const
{
    const LONG left = std::max<LONG>(rc.left, 0), top = std::max<LONG>(rc.top, 0);
    const LONG right = std::min<LONG>(rc.right, static_cast<LONG>(m_dwWidth));
    const LONG bottom = std::min<LONG>(rc.bottom, static_cast<LONG>(m_dwHeight));
    ::GdiFlush();
    // A rectangle wholly outside the bitmap would give a negative extent, which becomes 0 here.
    return Picture(std::max<LONG>(right - left, 0), std::max<LONG>(bottom - top, 0),
                   Address(static_cast<DWORD>(left), static_cast<DWORD>(top)), m_lPitch, m_Format.Describe());
}
