#include "directrings.h"

#include "ringpattern.h"

void DrawRingsDirect(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift)
{
    // The pointer and pitch in locals, as one writes such a loop: the stores
    // into the surface cannot then be taken to change them.
    uint8_t* const bits = layout.pBits;
    const int32_t pitch = layout.nPitch;
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* const row = reinterpret_cast<uint32_t*>(bits + y * pitch);
        for (int32_t x = 0; x < width; ++x)
            row[x] = uint32_t(RingIntensity(x - cx, y - cy, shift)) << 9;
    }
}
