/*
 * Holds a picture as a grid of raw pixel values in one DirectDraw pixel format, and cuts, pastes,
 * fills, converts and compares such grids. Reading surface memory assembles each pixel's bytes
 * into one value; after that the code works on values and never on memory layout. Colours cross
 * into and out of a format through ValueOfColour and ColourOfValue, which pack and unpack each
 * channel by its mask. Comparisons work on the raw values, so both sides must share a format
 * first.
 */
#include "picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>


namespace {

std::string Hex(uint32_t value)
{
    // Room enough: "0x", at most eight digits of a 32-bit value and the terminator make 11
    // characters.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06lx", static_cast<unsigned long>(value));
    return text;
}

std::string SizeText(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

bool Inside(const RECT& rc, int x, int y)
{
    // Right and bottom are exclusive, so an empty rectangle such as {0, 0, 0, 0} holds no pixel
    // and skips nothing in DifferencesFrom.
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

bool SameFormat(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b)
{
    // Only the bit count and the colour masks decide; flags and alpha mask may differ.
    return a.dwRGBBitCount == b.dwRGBBitCount && a.dwRBitMask == b.dwRBitMask && a.dwGBitMask == b.dwGBitMask
        && a.dwBBitMask == b.dwBBitMask;
}

uint32_t BytesPerPixel(const DDPIXELFORMAT& pf)
{
    return pf.dwRGBBitCount / 8;
}

int CountBits(uint32_t mask)
{
    int n = 0;
    for (; mask; mask >>= 1)
        n += mask & 1;
    return n;
}

int LowestBit(uint32_t mask)
{
    int bit = 0;
    // The test of mask itself ends the loop for a mask of zero, which has no lowest bit.
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

// An 8-bit channel value narrowed (or widened) to the mask's width and moved into place.
uint32_t Pack(uint32_t value, uint32_t mask)
{
    const int width = CountBits(mask);
    if (width == 0)
        return 0;
    // In 5-6-5, red 0xFF becomes 0xFF >> 3 = 0x1F, and moved up by 11 bits 0xF800.
    const uint32_t v = width < 8 ? value >> (8 - width) : value << (width - 8);
    return (v << LowestBit(mask)) & mask;
}

// The mask's channel widened (or narrowed) to 8 bits, its high bits repeated
// in the low ones.
uint32_t Unpack(uint32_t value, uint32_t mask)
{
    const int width = CountBits(mask);
    if (width == 0)
        return 0;
    const uint32_t v = (value & mask) >> LowestBit(mask);
    if (width >= 8)
        return v >> (width - 8);
    uint32_t wide = 0;
    // Copies of v are laid end to end from the top bit down, the last one cut off. With five bits
    // the shifts are 3 and -2, so 0x1F gives 0xF8 | 0x07 = 0xFF: full intensity stays full.
    for (int shift = 8 - width; shift > -width; shift -= width)
        wide |= shift >= 0 ? v << shift : v >> -shift;
    return wide & 0xFF;
}

} // namespace

Picture::Picture(int nWidth, int nHeight, const DDPIXELFORMAT& pf)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_pf(pf), m_pixels(static_cast<size_t>(nWidth) * nHeight, 0)
{
}

Picture::Picture(int nWidth, int nHeight, const void* pBits, LONG nPitch, const DDPIXELFORMAT& pf)
    : Picture(nWidth, nHeight, pf)
{
    // The pixels start out zero, and a null pBits leaves them so.
    const uint32_t bytes = BytesPerPixel(pf);
    for (int y = 0; pBits && y < nHeight; ++y) {
        // Rows are nPitch bytes apart, which may exceed the pixels' own bytes; the signed offset
        // also allows a negative pitch.
        const uint8_t* p = static_cast<const uint8_t*>(pBits) + static_cast<ptrdiff_t>(y) * nPitch;
        for (int x = 0; x < nWidth; ++x, p += bytes) {
            uint32_t value = 0;
            // The lowest byte comes first in memory: bytes 34 12 make the value 0x1234.
            for (uint32_t i = 0; i < bytes; ++i)
                value |= uint32_t(p[i]) << (8 * i);
            m_pixels[Index(x, y)] = value;
        }
    }
}

Picture Picture::Part(const RECT& rc) const
{
    // Where rc starts left of or above the picture, the part's (0, 0) is the picture's edge, not
    // rc's corner. A rectangle wholly outside gives a picture without pixels.
    const int left = std::max<int>(rc.left, 0), top = std::max<int>(rc.top, 0);
    const int right = std::min<int>(rc.right, m_nWidth), bottom = std::min<int>(rc.bottom, m_nHeight);
    Picture part(std::max(right - left, 0), std::max(bottom - top, 0), m_pf);
    for (int y = 0; y < part.m_nHeight; ++y)
        for (int x = 0; x < part.m_nWidth; ++x)
            part.SetPixel(x, y, Pixel(left + x, top + y));
    return part;
}

// Values are copied raw, without conversion, so other must have this picture's format. What falls
// outside is dropped.
void Picture::Put(const Picture& other, int x, int y)
{
    for (int oy = 0; oy < other.m_nHeight; ++oy)
        for (int ox = 0; ox < other.m_nWidth; ++ox)
            if (x + ox >= 0 && x + ox < m_nWidth && y + oy >= 0 && y + oy < m_nHeight)
                SetPixel(x + ox, y + oy, other.Pixel(ox, oy));
}

void Picture::Fill(const RECT& rc, uint32_t value)
{
    for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, m_nHeight); ++y)
        for (int x = std::max<int>(rc.left, 0); x < std::min<int>(rc.right, m_nWidth); ++x)
            SetPixel(x, y, value);
}

bool Picture::Matches(uint32_t value, uint32_t expected, uint32_t tolerance) const
{
    // An exact comparison covers the whole value, including bits that belong to no mask; with a
    // tolerance only the masked channels count.
    if (tolerance == 0)
        return value == expected;
    for (const DWORD mask : {m_pf.dwRBitMask, m_pf.dwGBitMask, m_pf.dwBBitMask}) {
        if (mask == 0)
            continue;
        const int shift = LowestBit(mask);
        // Shifted down, the channels are compared in their own steps: a tolerance of 1 on a
        // five-bit channel is about 8 of 255.
        const long a = long((value & mask) >> shift), b = long((expected & mask) >> shift);
        if (uint32_t(std::labs(a - b)) > tolerance)
            return false;
    }
    return true;
}

std::string Picture::DifferencesFrom(const Picture& expected, const RECT& skip, uint32_t tolerance) const
{
    // Size and format are settled first, because the loop reads both pictures at the same
    // coordinates and compares raw values.
    if (m_nWidth != expected.m_nWidth || m_nHeight != expected.m_nHeight)
        return "size " + SizeText(m_nWidth, m_nHeight) + ", expected " + SizeText(expected.m_nWidth, expected.m_nHeight);
    if (!SameFormat(m_pf, expected.m_pf))
        return "pixels of " + std::to_string(m_pf.dwRGBBitCount) + " bits, expected " +
               std::to_string(expected.m_pf.dwRGBBitCount) + " bits in other masks";

    long nDiffering = 0;
    std::string first;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            if (Inside(skip, x, y) || Matches(Pixel(x, y), expected.Pixel(x, y), tolerance))
                continue;
            if (nDiffering++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(Pixel(x, y)) +
                        " where " + Hex(expected.Pixel(x, y)) + " was expected";
        }
    }
    if (nDiffering == 0)
        return std::string();
    // Skipped pixels are never counted as differing, but the total still includes them.
    return std::to_string(nDiffering) + " of " + std::to_string(long(m_nWidth) * m_nHeight) +
           " pixels differ, the first: " + first;
}

COLORREF Picture::Colour(int x, int y) const
{
    return ColourOfValue(m_pf, Pixel(x, y));
}

long Picture::Count(const RECT& part, COLORREF colour, uint32_t tolerance) const
{
    // The colour is narrowed to the format once, so colours that differ only in lost bits count
    // alike: in 5-6-5, red 0xF8 and 0xFF both match 0xF800.
    const uint32_t value = ValueOfColour(m_pf, colour);
    long n = 0;
    for (int y = std::max<int>(part.top, 0); y < std::min<int>(part.bottom, m_nHeight); ++y)
        for (int x = std::max<int>(part.left, 0); x < std::min<int>(part.right, m_nWidth); ++x)
            n += Matches(Pixel(x, y), value, tolerance);
    return n;
}

Picture Picture::InRgb888() const
{
    const DDPIXELFORMAT rgb = Rgb888Format();
    Picture wide(m_nWidth, m_nHeight, rgb);
    // Each pixel goes through its 8-bit channels, as the masks move and widen: 5-6-5 red 0xF800
    // becomes 0xFF0000.
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            wide.SetPixel(x, y, ValueOfColour(rgb, Colour(x, y)));
    return wide;
}

DDPIXELFORMAT RgbFormat(DWORD dwBits, DWORD dwRed, DWORD dwGreen, DWORD dwBlue)
{
    DDPIXELFORMAT pf;
    // Clears the members not set below, the alpha mask among them.
    std::memset(&pf, 0, sizeof pf);
    pf.dwSize = sizeof pf;
    pf.dwFlags = DDPF_RGB;
    pf.dwRGBBitCount = dwBits;
    pf.dwRBitMask = dwRed;
    pf.dwGBitMask = dwGreen;
    pf.dwBBitMask = dwBlue;
    return pf;
}

DDPIXELFORMAT Rgb888Format()
{
    return RgbFormat(32, 0xFF0000, 0x00FF00, 0x0000FF);
}

uint32_t ValueOfColour(const DDPIXELFORMAT& pf, COLORREF colour)
{
    return Pack(GetRValue(colour), pf.dwRBitMask) | Pack(GetGValue(colour), pf.dwGBitMask)
         | Pack(GetBValue(colour), pf.dwBBitMask);
}

COLORREF ColourOfValue(const DDPIXELFORMAT& pf, uint32_t value)
{
    return RGB(Unpack(value, pf.dwRBitMask), Unpack(value, pf.dwGBitMask), Unpack(value, pf.dwBBitMask));
}
