#pragma once
#include <cstdint>

#include "pixellayout.h"

// The rings as one would write them by hand for a 32-bit surface: rows outer,
// columns inner, every pixel evaluated with the same formula and stored as
// one 32-bit word, with no mirroring and no writer. The yardstick for
// DrawRingPattern.
void DrawRingsDirect(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift);
