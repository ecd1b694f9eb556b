#pragma once
// The quadrant eight points at a time with AVX2. This file is compiled for
// AVX2; call it only where RingPathSupported(RingPath::kAvx2) holds.
#include <cstdint>

// RingColours, eight points to a step.
void RingColoursAvx2(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// The row kernel (RingRowFn, ringrow.h) eight points to a step.
void DrawRingRow888Avx2(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount);
