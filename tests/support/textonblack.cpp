/*
 * Scans a rectangle of a picture row by row and stops at the first pixel that cannot be text of
 * one colour smoothed over black. IsBlendOnBlack judges each pixel by how its channels relate to
 * the colour's. Black and full-colour pixels inside glyphs are counted on the way and weighed only
 * after the whole scan has passed.
 */
#include "textonblack.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06lx", static_cast<unsigned long>(value));
    return text;
}

// A channel's value within a pixel, moved down to bit 0.
int32_t Channel(uint32_t value, uint32_t mask)
{
    // Without a set bit the loop below would never end.
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        value >>= 1;
    }
    return static_cast<int32_t>(value & mask);
}

// Each channel the colour has must be covered alike, within one step of the
// coarser channel; a channel the colour lacks must stay dark.
bool IsBlendOnBlack(const DDPIXELFORMAT& pf, uint32_t value, uint32_t colour)
{
    const uint32_t masks[] = {pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask};
    int32_t refLevel = 0, refFull = 0;
    for (uint32_t mask : masks) {
        const int32_t level = Channel(value, mask), full = Channel(colour, mask);
        if (full == 0) {
            if (level != 0)
                return false;
            continue;
        }
        // Compares level/full with that of the previous channel by cross-multiplying, so nothing
        // is lost to division. For white in 5-6-5, red 15 of 31 and green 31 of 63 give |31*31 -
        // 15*63| = 16, within 63; green 40 gives 295 and fails.
        if (refFull != 0 && std::abs(level * refFull - refLevel * full) > (full > refFull ? full : refFull))
            return false;
        refLevel = level;
        refFull = full;
    }
    return true;
}

} // namespace

std::string TextOnBlackInside(const Picture& picture, const RECT& rc, const RECT& glyphs, uint32_t colour)
{
    int nBlack = 0, nFull = 0;
    for (int y = rc.top; y < rc.bottom && y < picture.Height(); ++y) {
        for (int x = rc.left; x < rc.right && x < picture.Width(); ++x) {
            const uint32_t value = picture.Pixel(x, y);
            const POINT pt = {x, y};
            if (::PtInRect(&glyphs, pt)) {
                nBlack += value == 0;
                nFull += value == colour;
            }
            if (!IsBlendOnBlack(picture.Format(), value, colour))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(value) + ", not " +
                       Hex(colour) + " on black";
        }
    }
    // The counts cover only those glyph pixels that also lie in rc and the picture.
    if (!::IsRectEmpty(&glyphs) && (nBlack == 0 || nFull == 0))
        return std::to_string(nFull) + " pixels of " + Hex(colour) + " and " + std::to_string(nBlack) +
               " of black where the text begins: one is missing";
    return std::string();
}
