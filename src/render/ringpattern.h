#pragma once
#include <cstdint>

#include "pixellayout.h"

// Intensity 0..255 of the point at offset (dx, dy) from the centre.
int32_t RingIntensity(int32_t dx, int32_t dy, int32_t shift);

// Draws the rings for a client area of width x height into the locked surface,
// one quadrant evaluated and mirrored into the other three.
void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift);
