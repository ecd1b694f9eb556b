#pragma once
// The row kernel and RingColours, written once for every path: each file
// that includes this instantiates them with its own Points class (one point
// to a step on the base path, four with SSE2, eight with AVX2), which lives
// in that file's anonymous namespace, so that each instruction set's code
// stays in the file compiled for it. Points gives kRun, a type Colours (a
// vector, or one word on the base path), NextColours(), and the static
// Store(p, colours) and Mirrored(colours), the colours in the opposite order.
#include <cstdint>

#include "ringcolour.h"
#include "ringrow.h"

template <typename Points>
void RingColoursInRuns(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    Points points(firstDx, dy, shift);
    int32_t i = 0;
    for (; i + Points::kRun <= count; i += Points::kRun)
        Points::Store(reinterpret_cast<uint8_t*>(colours + i), points.NextColours());
    for (; i < count; ++i)
        colours[i] = RingColour(firstDx + i, dy, shift);
}

// The row kernel (RingRowFn): the runs cut by the surface's edges point by
// point, the whole runs in a loop for one row or for two, whose row
// pointers stay in registers.
template <typename Points>
void DrawRingRowInRuns(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                       int32_t leftFirst, int32_t rightCount)
{
    const int32_t kRun = Points::kRun;
    const WholeRuns whole(kRun, cx, leftFirst, rightCount);
    DrawRingPoints888(rows, rowCount, cx, dy, shift, leftFirst, rightCount, 0, kRun * whole.first);
    Points points(kRun * whole.first, dy, shift);
    // A run's right half starts at x = cx + dx, its mirrored left half at
    // x = cx - dx - (kRun - 1).
    uint8_t* right = rows[0] + 4 * (cx + kRun * whole.first);
    uint8_t* left = rows[0] + 4 * (cx - kRun * whole.first - (kRun - 1));
    if (rowCount == 2) {
        const intptr_t second = rows[1] - rows[0];
        for (int32_t g = whole.first; g < whole.end; ++g) {
            const typename Points::Colours colours = points.NextColours();
            const typename Points::Colours mirrored = Points::Mirrored(colours);
            Points::Store(right, colours);
            Points::Store(left, mirrored);
            Points::Store(right + second, colours);
            Points::Store(left + second, mirrored);
            right += 4 * kRun;
            left -= 4 * kRun;
        }
    } else if (rowCount == 1) {
        for (int32_t g = whole.first; g < whole.end; ++g) {
            const typename Points::Colours colours = points.NextColours();
            Points::Store(right, colours);
            Points::Store(left, Points::Mirrored(colours));
            right += 4 * kRun;
            left -= 4 * kRun;
        }
    }
    DrawRingPoints888(rows, rowCount, cx, dy, shift, leftFirst, rightCount, kRun * whole.end, cx + 1);
}
