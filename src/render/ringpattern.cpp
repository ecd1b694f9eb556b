#include "ringpattern.h"

#include "pixelaccess.h"

namespace {

// Evaluates the quadrant column by column, from the outside in, and hands
// each colour to write() for its four mirrored points, skipping those outside
// the surface. write is the fetched writer or the same work inlined.
template <typename Write>
void DrawQuadrants(const PixelLayout& layout, int32_t cx, int32_t cy, int32_t shift, Write write)
{
    // No point lies left of or above the surface (cx - dx and cy - dy are
    // never negative), so each axis needs one unsigned test.
    const uint32_t width = layout.sDesc.dwWidth;
    const uint32_t height = layout.sDesc.dwHeight;
    for (int32_t dx = cx; dx >= 0; --dx) {
        const int32_t right = cx + dx;
        const int32_t left = cx - dx;
        const bool rightIn = uint32_t(right) < width;
        const bool leftIn = uint32_t(left) < width;
        for (int32_t dy = cy; dy >= 0; --dy) {
            const int32_t below = cy + dy;
            const int32_t above = cy - dy;
            const bool belowIn = uint32_t(below) < height;
            const bool aboveIn = uint32_t(above) < height;
            const uint32_t colour = uint32_t(RingIntensity(dx, dy, shift)) << 9;
            if (rightIn && belowIn) write(right, below, colour);
            if (leftIn && belowIn) write(left, below, colour);
            if (leftIn && aboveIn) write(left, above, colour);
            if (rightIn && aboveIn) write(right, above, colour);
        }
    }
}

// What PlotPixel888 and PlotPixelMasked do when nBytesPerPixel is kBytes.
// Forced inline: four uses per point make the masked work look too large to
// GCC's inliner, and a call per pixel is what this is here to avoid.
template <uint32_t kBytes>
[[gnu::always_inline]] inline void Plot888(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    StorePixel(PixelAddress(layout, x, y), kBytes, colour);
}

template <uint32_t kBytes>
[[gnu::always_inline]] inline void PlotMasked(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    uint8_t* p = PixelAddress(layout, x, y);
    StorePixel(p, kBytes, InsertChannels(layout, LoadPixel(p, kBytes), colour));
}

} // namespace

void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift)
{
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    const PlotPixelFn plot = layout.pfnPlotPixel;

    // The usual 32-bit and 16-bit surfaces get their writer inlined, on a copy
    // of the layout: stores into the surface cannot alias a local, so the
    // fields the writer reads stay in registers. The writes are the same, in
    // the same order.
    const PixelLayout frame = layout;
    if (plot == PlotPixel888 && frame.nBytesPerPixel == 4) {
        DrawQuadrants(frame, cx, cy, shift, [&frame](int32_t x, int32_t y, uint32_t colour) {
            Plot888<4>(frame, x, y, colour);
        });
    } else if (plot == PlotPixelMasked && frame.nBytesPerPixel == 2) {
        DrawQuadrants(frame, cx, cy, shift, [&frame](int32_t x, int32_t y, uint32_t colour) {
            PlotMasked<2>(frame, x, y, colour);
        });
    } else {
        DrawQuadrants(layout, cx, cy, shift, [&layout, plot](int32_t x, int32_t y, uint32_t colour) {
            plot(layout, x, y, colour);
        });
    }
}
