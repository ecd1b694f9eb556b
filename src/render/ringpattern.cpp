#include "ringpattern.h"

#include <emmintrin.h>

#include <algorithm>

#include "avx2support.h"
#include "pixelaccess.h"
#include "ringrowavx2.h"
#include "rowwriter888.h"
#include "rowwritermasked16.h"

namespace {

// The path in use: whether the AVX2 code runs. Decided at the first use, so
// that no start-up code is needed, whose order against other start-up code
// would matter.
enum class Avx2Use { kUndecided, kNo, kYes };
Avx2Use g_avx2 = Avx2Use::kUndecided;

bool UseAvx2()
{
    if (g_avx2 == Avx2Use::kUndecided)
        g_avx2 = ProcessorAndSystemSupportAvx2() ? Avx2Use::kYes : Avx2Use::kNo;
    return g_avx2 == Avx2Use::kYes;
}

// The low 32 bits of each lane's product; SSE2 multiplies only the even
// lanes, so the odd ones are moved down for a second multiply.
__m128i MultiplyLow(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Evaluates the quadrant column by column, from the outside in, and hands
// each colour to the writer for its four mirrored points, skipping those
// outside the surface: the writer gets every call, in this order.
void DrawQuadrants(const PixelLayout& layout, int32_t cx, int32_t cy, int32_t shift, PlotPixelFn plot)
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
            if (rightIn && belowIn) plot(layout, right, below, colour);
            if (leftIn && belowIn) plot(layout, left, below, colour);
            if (leftIn && aboveIn) plot(layout, left, above, colour);
            if (rightIn && aboveIn) plot(layout, right, above, colour);
        }
    }
}

// The surface rows of quadrant row dy: cy + dy and cy - dy as far as they
// lie inside the surface, one row when dy is 0. Returns how many.
int32_t MirroredRows(const PixelLayout& layout, int32_t cy, int32_t dy, int32_t rows[2])
{
    const uint32_t height = layout.sDesc.dwHeight;
    int32_t count = 0;
    if (uint32_t(cy + dy) < height)
        rows[count++] = cy + dy;
    if (dy != 0 && uint32_t(cy - dy) < height)
        rows[count++] = cy - dy;
    return count;
}

// Evaluates the quadrant row by row, from the outside in, in runs of at most
// kMaxColours points, and stores each run into both mirrored surface rows,
// left half and right half, so that the stores walk memory as it lies. Each
// pixel's colour depends only on its distance from the centre column and
// row, so this leaves the same bytes as writing point by point.
template <typename RowWriter>
void DrawMirroredRows(const PixelLayout& layout, int32_t cx, int32_t cy, int32_t shift, RowWriter& writer)
{
    // The columns inside the surface: the left half's x = cx - dx (dx >= 1)
    // below leftEnd, the right half's x = cx + dx (dx >= 0) below rightEnd.
    const int64_t width = layout.sDesc.dwWidth;
    const int32_t leftEnd = int32_t(std::min<int64_t>(cx, width));
    const int32_t rightEnd = int32_t(std::min<int64_t>(2 * int64_t(cx) + 1, width));
    uint32_t colours[RowWriter::kMaxColours];
    for (int32_t dy = cy; dy >= 0; --dy) {
        int32_t rows[2];
        const int32_t rowCount = MirroredRows(layout, cy, dy, rows);
        for (int32_t first = 0; first <= cx; first += RowWriter::kMaxColours) {
            const int32_t count = std::min(RowWriter::kMaxColours, cx + 1 - first);
            RingColours(first, dy, shift, count, colours);
            writer.SetColours(colours, count);
            // Of this run's dx = first .. first + count - 1: the left half
            // skips the smallest, the right half keeps the smallest.
            const int32_t leftSkip = std::max(0, cx - leftEnd + 1 - first);
            const int32_t rightCount = std::max(0, std::min(count, rightEnd - cx - first));
            for (int32_t k = 0; k < rowCount; ++k) {
                if (leftSkip < count)
                    writer.StoreBackward(PixelAddress(layout, cx - (first + count - 1), rows[k]), leftSkip,
                                         count - leftSkip);
                if (rightCount > 0)
                    writer.StoreForward(PixelAddress(layout, cx + first, rows[k]), 0, rightCount);
            }
        }
    }
}

// DrawMirroredRows for a 4-byte PlotPixel888 surface with AVX2: each
// quadrant row's colours are stored as they are computed, with no run
// buffer between the formula and the surface.
void DrawMirroredRows888Avx2(const PixelLayout& layout, int32_t cx, int32_t cy, int32_t shift)
{
    // x = cx + dx lies inside for dx < rightCount, x = cx - dx for dx >= leftFirst.
    const int64_t width = layout.sDesc.dwWidth;
    const int32_t rightCount = int32_t(std::max<int64_t>(0, std::min<int64_t>(int64_t(cx) + 1, width - cx)));
    const int32_t leftFirst = int32_t(std::max<int64_t>(0, int64_t(cx) - width + 1));
    for (int32_t dy = cy; dy >= 0; --dy) {
        int32_t rows[2];
        const int32_t rowCount = MirroredRows(layout, cy, dy, rows);
        uint8_t* starts[2];
        for (int32_t k = 0; k < rowCount; ++k)
            starts[k] = PixelAddress(layout, 0, rows[k]);
        DrawRingRow888Avx2(starts, rowCount, cx, dy, shift, leftFirst, rightCount);
    }
}

} // namespace

uint32_t RingColour(int32_t dx, int32_t dy, int32_t shift)
{
    return uint32_t(RingIntensity(dx, dy, shift)) << 9;
}

bool RingPathSupported(RingPath path)
{
    return path == RingPath::kSse2 || ProcessorAndSystemSupportAvx2();
}

RingPath UseRingPath(RingPath path)
{
    g_avx2 = path == RingPath::kAvx2 && RingPathSupported(path) ? Avx2Use::kYes : Avx2Use::kNo;
    return g_avx2 == Avx2Use::kYes ? RingPath::kAvx2 : RingPath::kSse2;
}

RingPath RingPathInUse()
{
    return UseAvx2() ? RingPath::kAvx2 : RingPath::kSse2;
}

void RingColours(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    if (UseAvx2()) {
        RingColoursAvx2(firstDx, dy, shift, count, colours);
        return;
    }
    // Four points at a time. s = dx * dx + dy * dy wraps as RingIntensity's
    // does; the next four have (dx + 4)^2 = dx^2 + 8 dx + 16, so each lane's
    // s grows by a step that itself grows by 32.
    const uint32_t dx0 = uint32_t(firstDx);
    const uint32_t dy2 = uint32_t(dy) * uint32_t(dy);
    __m128i s = _mm_setr_epi32(int32_t(dx0 * dx0 + dy2), int32_t((dx0 + 1) * (dx0 + 1) + dy2),
                               int32_t((dx0 + 2) * (dx0 + 2) + dy2), int32_t((dx0 + 3) * (dx0 + 3) + dy2));
    __m128i step = _mm_setr_epi32(int32_t(8 * dx0 + 16), int32_t(8 * dx0 + 24), int32_t(8 * dx0 + 32),
                                  int32_t(8 * dx0 + 40));
    const __m128i stepGrowth = _mm_set1_epi32(32);
    const __m128i shiftCount = _mm_cvtsi32_si128(shift & 31);
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i fold = _mm_set1_epi32(0x7F);
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i raw = _mm_and_si128(_mm_sra_epi32(MultiplyLow(s, s), shiftCount), lowByte);
        // Raw bytes with bit 7 set are folded: XOR with 0x7F.
        const __m128i intensity = _mm_xor_si128(raw, _mm_and_si128(_mm_cmpgt_epi32(raw, fold), fold));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(colours + i), _mm_slli_epi32(intensity, 9));
        s = _mm_add_epi32(s, step);
        step = _mm_add_epi32(step, stepGrowth);
    }
    for (; i < count; ++i)
        colours[i] = uint32_t(RingIntensity(firstDx + i, dy, shift)) << 9;
}

void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift)
{
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    const PlotPixelFn plot = layout.pfnPlotPixel;

    // The two writers this renderer ships only store each point's bytes, so
    // for them the order of the stores is free; any other writer gets the
    // point-by-point calls. A copy of the layout keeps its fields out of
    // reach of the stores into the surface.
    const PixelLayout frame = layout;
    if (plot == PlotPixel888 && frame.nBytesPerPixel == 4 && UseAvx2()) {
        DrawMirroredRows888Avx2(frame, cx, cy, shift);
    } else if (plot == PlotPixel888 && frame.nBytesPerPixel == 4) {
        RowWriter888 writer;
        DrawMirroredRows(frame, cx, cy, shift, writer);
    } else if (plot == PlotPixelMasked && frame.nBytesPerPixel == 2) {
        RowWriterMasked16 writer(frame);
        DrawMirroredRows(frame, cx, cy, shift, writer);
    } else {
        DrawQuadrants(layout, cx, cy, shift, plot);
    }
}
