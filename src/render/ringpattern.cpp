#include "ringpattern.h"

int32_t RingIntensity(int32_t dx, int32_t dy, int32_t shift)
{
    const uint32_t s = uint32_t(dx) * uint32_t(dx) + uint32_t(dy) * uint32_t(dy);
    const int32_t q = static_cast<int32_t>(s * s);
    const int32_t r = q >> (shift & 31);
    int32_t v = r & 0xFF;
    if (v & 0x80)
        v ^= 0x7F;
    return v;
}

void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift)
{
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    const PlotPixelFn plot = layout.pfnPlotPixel;
    const int64_t w = layout.sDesc.dwWidth;
    const int64_t h = layout.sDesc.dwHeight;
    auto inside = [w, h](int32_t x, int32_t y) { return x >= 0 && x < w && y >= 0 && y < h; };

    for (int32_t dx = cx; dx >= 0; --dx) {
        for (int32_t dy = cy; dy >= 0; --dy) {
            const uint32_t colour = uint32_t(RingIntensity(dx, dy, shift)) << 9;
            if (inside(cx + dx, cy + dy)) plot(layout, cx + dx, cy + dy, colour);
            if (inside(cx - dx, cy + dy)) plot(layout, cx - dx, cy + dy, colour);
            if (inside(cx - dx, cy - dy)) plot(layout, cx - dx, cy - dy, colour);
            if (inside(cx + dx, cy - dy)) plot(layout, cx + dx, cy - dy, colour);
        }
    }
}
