#pragma once
// What the row kernels of every path share: their signature, and the points
// they store one by one, compiled for every processor.
#include <cstdint>

// The row kernel's signature, the same on every path: evaluates quadrant
// row dy, dx = 0 .. cx, each point once, and stores each colour as a 32-bit
// word into each of the rowCount surface rows that start at rows[k] (at most
// two): at x = cx + dx where dx < rightCount, and at x = cx - dx where
// dx >= leftFirst. Nothing else is written.
typedef void (*RingRowFn)(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                          int32_t leftFirst, int32_t rightCount);

// RingColours' signature: the colours of count quadrant points in a row,
// (firstDx + i, dy) for i = 0 .. count - 1.
typedef void (*RingColoursFn)(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// What the row kernel stores for dx = firstDx .. endDx - 1 only, point by
// point: where a run is cut by the surface.
void DrawRingPoints888(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                       int32_t leftFirst, int32_t rightCount, int32_t firstDx, int32_t endDx);

// The whole runs of `run` points between the kernel's cut edges: runs
// [first, end) of dx = run * g .. run * g + run - 1 lie inside the surface on
// both halves, and every point outside them is left to DrawRingPoints888.
struct WholeRuns {
    WholeRuns(int32_t run, int32_t cx, int32_t leftFirst, int32_t rightCount);
    int32_t first, end;
};
