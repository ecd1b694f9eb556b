#pragma once
// The quadrant one point at a time with the instructions that every x86
// processor from the Pentium Pro on has: the path where neither SSE2 nor
// AVX2 can run.
#include <cstdint>

// RingColours, one point to a step.
void RingColoursBase(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// The row kernel (RingRowFn, ringrow.h) one point to a step.
void DrawRingRow888Base(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount);
