#include "ringpattern.h"

#include <algorithm>

#include "avx2support.h"
#include "pixelaccess.h"
#include "processorcache.h"
#include "ringrowavx2.h"
#include "ringrow.h"
#include "ringrowbase.h"
#include "ringrowsse2.h"
#include "ringstorechoice.h"
#include "rowcopy.h"
#include "rowcopysse2.h"
#include "rowwritermasked16.h"
#include "sse2support.h"

namespace {

// The code of one path, each built for its instruction set.
struct RingKernels {
    RingRowFn drawRow;
    RingColoursFn colours;
    // The cached copy of a buffered row.
    void (*copyRow)(uint8_t* to, const uint8_t* from, size_t bytes);
};

// By RingPath.
const RingKernels kKernels[] = {
    {DrawRingRow888Base, RingColoursBase, CopyRow},
    {DrawRingRow888Sse2, RingColoursSse2, CopyRowSse2},
    {DrawRingRow888Avx2, RingColoursAvx2, CopyRowSse2},
};

// The path in use. Decided at the first use, so that no start-up code is
// needed, whose order against other start-up code would matter.
bool g_pathDecided = false;
RingPath g_path = RingPath::kBase;

// The widest path up to `widest` that this processor and system support.
RingPath SupportedPathUpTo(RingPath widest)
{
    if (widest == RingPath::kAvx2 && RingPathSupported(RingPath::kAvx2))
        return RingPath::kAvx2;
    if (widest != RingPath::kBase && RingPathSupported(RingPath::kSse2))
        return RingPath::kSse2;
    return RingPath::kBase;
}

RingPath PathInUse()
{
    if (!g_pathDecided) {
        g_path = SupportedPathUpTo(RingPath::kAvx2);
        g_pathDecided = true;
    }
    return g_path;
}

const RingKernels& KernelsInUse()
{
    return kKernels[int(PathInUse())];
}

// The stores the frames take where the caller chose them; the frames' own
// choice, whose cache is the system's word once set, else the processor's,
// asked at the first frame; and the frame that choice last gave stores to,
// whose time it is to learn (kBySize: none).
RingStores g_stores = RingStores::kBySize;
RingStoreChoice g_choice;
bool g_cacheKnown = false;
struct ChosenFrame {
    uint64_t bytes = 0;
    RingStores stores = RingStores::kBySize;
} g_lastChosen;

// The widest row that is put together in a row buffer.
const int32_t kBufferedRowPixels = 8192;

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

// The columns of a row that lie inside the surface: x = cx + dx for
// dx < rightCount, x = cx - dx for dx >= leftFirst.
struct InsideColumns {
    InsideColumns(const PixelLayout& layout, int32_t cx)
    {
        const int64_t width = layout.sDesc.dwWidth;
        rightCount = int32_t(std::max<int64_t>(0, std::min<int64_t>(int64_t(cx) + 1, width - cx)));
        leftFirst = int32_t(std::max<int64_t>(0, int64_t(cx) - width + 1));
        // Together they are the surface's columns 0 .. end - 1.
        end = int32_t(std::min<int64_t>(2 * int64_t(cx) + 1, width));
    }
    int32_t leftFirst, rightCount, end;
};

// Whether the rows of a 4-byte PlotPixel888 surface can be put together
// in the row buffer and copied out: they fit it, and they lie apart (the
// pitch at least the row), so that the order of the rows is free.
bool RowsCanBeBuffered(const PixelLayout& layout, const InsideColumns& columns)
{
    return columns.end <= kBufferedRowPixels && int64_t(layout.nPitch) >= 4 * int64_t(columns.end);
}

// The rows of a 4-byte PlotPixel888 surface, each quadrant row evaluated
// once and stored into both of its mirrored rows as it is computed, from the
// outside in: rows that overlap or are too wide for the row buffer.
void DrawRows888Direct(const PixelLayout& layout, const InsideColumns& columns, int32_t cx, int32_t cy,
                       int32_t shift, RingRowFn drawRow)
{
    for (int32_t dy = cy; dy >= 0; --dy) {
        int32_t rows[2];
        const int32_t rowCount = MirroredRows(layout, cy, dy, rows);
        uint8_t* starts[2];
        for (int32_t k = 0; k < rowCount; ++k)
            starts[k] = PixelAddress(layout, 0, rows[k]);
        drawRow(starts, rowCount, cx, dy, shift, columns.leftFirst, columns.rightCount);
    }
}

// The same bytes, each quadrant row evaluated once into a row buffer that
// stays in L1, and copied into both of its mirrored rows in address order:
// two forward streams of aligned stores instead of four, two of them
// backward, and none of the kernel's unaligned ones into the surface.
// Streamed, the copies go past the cache, and one fence ends them.
template <RingStores kStores>
void DrawRows888Buffered(const PixelLayout& layout, const InsideColumns& columns, int32_t cx, int32_t cy,
                         int32_t shift, const RingKernels& kernels)
{
    const RingRowFn drawRow = kernels.drawRow;
    const auto copyRow = kernels.copyRow;
    const size_t rowBytes = 4 * size_t(columns.end);
    // The buffer starts where the right half's stores of eight pixels,
    // from x = cx on, lie on 32-byte boundaries, so that none of them
    // crosses a cache line.
    alignas(32) uint32_t row[kBufferedRowPixels + 7];
    uint8_t* const buffer[1] = {reinterpret_cast<uint8_t*>(row + (8 - cx % 8) % 8)};
    for (int32_t dy = cy; dy >= 0; --dy) {
        int32_t rows[2];
        const int32_t rowCount = MirroredRows(layout, cy, dy, rows);
        if (rowCount == 0)
            continue;
        drawRow(buffer, 1, cx, dy, shift, columns.leftFirst, columns.rightCount);
        for (int32_t k = 0; k < rowCount; ++k) {
            uint8_t* const to = PixelAddress(layout, 0, rows[k]);
            if (kStores == RingStores::kCached) {
                copyRow(to, buffer[0], rowBytes);
                continue;
            }
            // The next quadrant row's surface rows lie one nearer the centre.
            const int32_t next = rows[k] < cy ? rows[k] + 1 : rows[k] - 1;
            StreamRow(to, buffer[0], rowBytes, dy > 0 ? PixelAddress(layout, 0, next) : nullptr);
        }
    }
    if (kStores == RingStores::kStreamed)
        EndStreamedRows();
}

RingStoreChoice& Choice()
{
    if (!g_cacheKnown) {
        g_choice.SetCacheBytes(ProcessorCacheBytes());
        g_cacheKnown = true;
    }
    return g_choice;
}

uint64_t FrameBytes(const PixelLayout& layout)
{
    return uint64_t(layout.nPitch) * layout.sDesc.dwHeight;
}

// The stores of a frame about to be drawn; those the frames' choice gave
// are noted, for RingFrameTook to report their time.
RingStores StoresOfThisFrame(const PixelLayout& layout, int32_t width)
{
    const RingStores stores = RingStoresFor(layout, width);
    if (g_stores == RingStores::kBySize)
        g_lastChosen = ChosenFrame{FrameBytes(layout), stores};
    return stores;
}

} // namespace

bool RingPathSupported(RingPath path)
{
    switch (path) {
    case RingPath::kAvx2: return ProcessorAndSystemSupportAvx2();
    case RingPath::kSse2: return ProcessorSupportsSse2();
    default: return true;
    }
}

RingPath UseRingPath(RingPath path)
{
    g_path = SupportedPathUpTo(path);
    g_pathDecided = true;
    return g_path;
}

RingPath RingPathInUse()
{
    return PathInUse();
}

void RingColours(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    KernelsInUse().colours(firstDx, dy, shift, count, colours);
}

void UseRingStores(RingStores stores)
{
    g_stores = stores;
}

void RingFrameTook(double seconds)
{
    if (g_lastChosen.stores != RingStores::kBySize)
        Choice().FrameTook(g_lastChosen.bytes, g_lastChosen.stores, seconds);
    g_lastChosen = ChosenFrame();
}

void LookAgainAtRingStores()
{
    g_choice.LookAgain();
}

void SetRingCacheBytes(uint64_t bytes)
{
    g_choice.SetCacheBytes(bytes);
    g_cacheKnown = bytes != 0;
}

uint64_t RingCacheBytes()
{
    return Choice().CacheBytes();
}

RingStores RingStoresFor(const PixelLayout& layout, int32_t width)
{
    // The streamed stores are SSE2's.
    const bool canStream = PathInUse() != RingPath::kBase && layout.pfnPlotPixel == PlotPixel888 &&
                           layout.nBytesPerPixel == 4 && RowsCanBeBuffered(layout, InsideColumns(layout, width / 2));
    if (!canStream || g_stores == RingStores::kCached)
        return RingStores::kCached;
    if (g_stores == RingStores::kStreamed)
        return RingStores::kStreamed;
    return Choice().StoresFor(FrameBytes(layout));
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
    g_lastChosen = ChosenFrame();
    if (plot == PlotPixel888 && frame.nBytesPerPixel == 4) {
        const RingKernels& kernels = KernelsInUse();
        const InsideColumns columns(frame, cx);
        if (!RowsCanBeBuffered(frame, columns))
            DrawRows888Direct(frame, columns, cx, cy, shift, kernels.drawRow);
        else if (StoresOfThisFrame(frame, width) == RingStores::kStreamed)
            DrawRows888Buffered<RingStores::kStreamed>(frame, columns, cx, cy, shift, kernels);
        else
            DrawRows888Buffered<RingStores::kCached>(frame, columns, cx, cy, shift, kernels);
    } else if (plot == PlotPixelMasked && frame.nBytesPerPixel == 2) {
        RowWriterMasked16 writer(frame, PathInUse() != RingPath::kBase);
        DrawMirroredRows(frame, cx, cy, shift, writer);
    } else {
        DrawQuadrants(layout, cx, cy, shift, plot);
    }
}
