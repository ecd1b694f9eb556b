/*
 * Describes each RGB layout as a bit count and three channel masks, and converts it to and from
 * DirectDraw's DDPIXELFORMAT; what Describe writes, FromDesc recognises again.
 */
#include "fakepixelformat.h"

#include <cstring>
#include <initializer_list>

#include "picture.h"

FakePixelFormat::FakePixelFormat(DWORD dwBits, DWORD dwRed, DWORD dwGreen, DWORD dwBlue)
    : m_dwBits(dwBits), m_dwRed(dwRed), m_dwGreen(dwGreen), m_dwBlue(dwBlue)
{
}

// The 32-bit and 24-bit formats share their masks, so the bit count alone tells them apart.
FakePixelFormat FakePixelFormat::Rgb32() { return FakePixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF); }
FakePixelFormat FakePixelFormat::Rgb24() { return FakePixelFormat(24, 0xFF0000, 0x00FF00, 0x0000FF); }
FakePixelFormat FakePixelFormat::Rgb565() { return FakePixelFormat(16, 0xF800, 0x07E0, 0x001F); }

bool FakePixelFormat::FromDesc(const DDPIXELFORMAT& pf, FakePixelFormat* pFormat)
{
    if (!(pf.dwFlags & DDPF_RGB))
        return false;
    // All four values must match exactly: a 16-bit 5-5-5 description, with red mask 0x7C00, finds
    // nothing. *pFormat is written on a match only, so the caller's default survives a refusal.
    for (const FakePixelFormat& known : {Rgb32(), Rgb24(), Rgb565()}) {
        if (pf.dwRGBBitCount == known.m_dwBits && pf.dwRBitMask == known.m_dwRed
            && pf.dwGBitMask == known.m_dwGreen && pf.dwBBitMask == known.m_dwBlue) {
            *pFormat = known;
            return true;
        }
    }
    return false;
}

DWORD FakePixelFormat::FromColorref(COLORREF cr) const
{
    return ValueOfColour(Describe(), cr);
}

DDPIXELFORMAT FakePixelFormat::Describe() const
{
    DDPIXELFORMAT pf;
    std::memset(&pf, 0, sizeof(pf));
    pf.dwSize = sizeof(pf);
    pf.dwFlags = DDPF_RGB;
    pf.dwRGBBitCount = m_dwBits;
    pf.dwRBitMask = m_dwRed;
    pf.dwGBitMask = m_dwGreen;
    pf.dwBBitMask = m_dwBlue;
    return pf;
}

bool FakePixelFormat::operator==(const FakePixelFormat& other) const
{
    return m_dwBits == other.m_dwBits && m_dwRed == other.m_dwRed
        && m_dwGreen == other.m_dwGreen && m_dwBlue == other.m_dwBlue;
}
