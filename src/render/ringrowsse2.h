#pragma once
// The quadrant four points at a time with SSE2, stored straight into the
// rows of a 4-byte PlotPixel888 surface. This file is compiled for SSE2;
// call it only where RingPathSupported(RingPath::kSse2) holds.
#include <cstdint>

// RingColours, four points to a step.
void RingColoursSse2(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// The row kernel (RingRowFn, ringrow.h) four points to a step.
void DrawRingRow888Sse2(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount);
