#include "directrings.h"

#include "ringpattern.h"

void DrawRingsDirect(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift)
{
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(layout.pBits + y * layout.nPitch);
        for (int32_t x = 0; x < width; ++x)
            row[x] = uint32_t(RingIntensity(x - cx, y - cy, shift)) << 9;
    }
}
