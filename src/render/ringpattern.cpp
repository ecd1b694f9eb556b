#include "ringpattern.h"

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
