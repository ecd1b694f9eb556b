/*
 * Turns raw bitmap bytes into comparable pixel values and says in words how a picture differs from
 * what was expected. The public constructor first runs the private one, which sets the size and
 * fills the pixels with 0, and then reads the bytes over them; Part builds its copy on the same
 * private constructor. The checks return an empty string for a match, so a caller can test and
 * print the same result.
 */
#include "picture.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kReported = 5;

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06lx", static_cast<unsigned long>(value));
    return text;
}

std::string At(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool Inside(const RECT& rc, int x, int y)
{
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// A channel's value within a pixel, moved down to bit 0.
int32_t Channel(uint32_t value, uint32_t mask)
{
    // A zero mask has no set bit, so the loop below would never end.
    if (mask == 0)
        return 0;
    // The mask's lowest set bit gives the distance: 0xF800 moves both values down 11 places, and a
    // value of 0xF800 becomes 31.
    while ((mask & 1) == 0) {
        mask >>= 1;
        value >>= 1;
    }
    return static_cast<int32_t>(value & mask);
}

} // namespace

Picture::Picture(int nWidth, int nHeight, const void* pBits, size_t nStride, const DDPIXELFORMAT& pf)
    : Picture(nWidth, nHeight, pf)
{
    const uint32_t bytes = pf.dwRGBBitCount / 8;
    const uint32_t channels = pf.dwRBitMask | pf.dwGBitMask | pf.dwBBitMask;
    // Null bits skip the loop and leave the picture at 0, which is black.
    for (int y = 0; pBits && y < nHeight; ++y) {
        const uint8_t* p = static_cast<const uint8_t*>(pBits) + y * nStride;
        for (int x = 0; x < nWidth; ++x, p += bytes) {
            uint32_t value = 0;
            // The lowest byte comes first: the bytes 0x1F, 0xF8 make 0xF81F.
            for (uint32_t i = 0; i < bytes; ++i)
                value |= uint32_t(p[i]) << (8 * i);
            m_pixels[Index(x, y)] = value & channels;
        }
    }
}

Picture::Picture(int nWidth, int nHeight, const DDPIXELFORMAT& pf)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_pf(pf), m_pixels(static_cast<size_t>(nWidth) * nHeight, 0)
{
}

Picture Picture::Part(const RECT& rc) const
{
    Picture part(rc.right - rc.left, rc.bottom - rc.top, m_pf);
    for (int y = 0; y < part.m_nHeight; ++y)
        for (int x = 0; x < part.m_nWidth; ++x)
            part.m_pixels[part.Index(x, y)] = Pixel(rc.left + x, rc.top + y);
    return part;
}

std::string Picture::DifferencesOutside(const Picture& expected, const RECT& skip) const
{
    if (m_nWidth != expected.m_nWidth || m_nHeight != expected.m_nHeight)
        return "size " + std::to_string(m_nWidth) + "x" + std::to_string(m_nHeight) + ", expected " +
               std::to_string(expected.m_nWidth) + "x" + std::to_string(expected.m_nHeight);

    std::string first;
    int differing = 0;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            if (Inside(skip, x, y) || Pixel(x, y) == expected.Pixel(x, y))
                continue;
            // Each differing pixel is counted, but only the first kReported are described, which
            // keeps the message short.
            if (differing++ < kReported)
                first += " " + At(x, y) + " " + Hex(Pixel(x, y)) + " for " + Hex(expected.Pixel(x, y));
        }
    }
    if (differing == 0)
        return std::string();
    return std::to_string(differing) + " of " + std::to_string(m_nWidth * m_nHeight) +
           " pixels differ:" + first;
}

// Each channel the colour has must be covered alike, within one step of the
// coarser channel; a channel the colour lacks must stay dark.
bool Picture::IsBlendOnBlack(uint32_t value, uint32_t colour) const
{
    const uint32_t masks[] = {m_pf.dwRBitMask, m_pf.dwGBitMask, m_pf.dwBBitMask};
    int32_t refLevel = 0, refFull = 0;
    for (uint32_t mask : masks) {
        const int32_t level = Channel(value, mask), full = Channel(colour, mask);
        if (full == 0) {
            if (level != 0)
                return false;
            continue;
        }
        // Compares level / full of this channel and the last one the colour had, cross-multiplied
        // to avoid rounding. With full levels 31 and 63, the levels 15 and 31 give |31 * 31 - 15 *
        // 63| = 16, within 63, and pass; 15 and 40 give 295 and fail.
        if (refFull != 0 && std::abs(level * refFull - refLevel * full) > (full > refFull ? full : refFull))
            return false;
        refLevel = level;
        refFull = full;
    }
    return true;
}

std::string Picture::TextOnBlackInside(const RECT& rc, uint32_t colour) const
{
    int nBlack = 0, nFull = 0;
    // rc may reach past the right and bottom edges, where it is cut, but its left and top must not
    // be negative.
    for (int y = rc.top; y < rc.bottom && y < m_nHeight; ++y) {
        for (int x = rc.left; x < rc.right && x < m_nWidth; ++x) {
            const uint32_t value = Pixel(x, y);
            nBlack += value == 0;
            nFull += value == colour;
            if (!IsBlendOnBlack(value, colour))
                return At(x, y) + " is " + Hex(value) + ", not " + Hex(colour) + " on black";
        }
    }
    // A rectangle that covers no pixel ends here too, with both counts at 0.
    if (nBlack == 0 || nFull == 0)
        return std::to_string(nFull) + " pixels of " + Hex(colour) + " and " + std::to_string(nBlack) +
               " of black: one is missing";
    return std::string();
}
