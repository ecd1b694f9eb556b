#pragma once
#include <cstdint>

#include "pixellayout.h"

// The plain write of a frame's bytes that the yardsticks time: one row of
// the frame's own pixels stored into each of `height` rows of the surface.
enum class PlainStores {
    kOrdinary,     // memcpy, through the cache
    kNonTemporal,  // 16-byte non-temporal stores in address order, one fence
};

void WriteRowIntoEveryRow(const PixelLayout& layout, const uint32_t* row, int32_t width, int32_t height,
                          PlainStores stores);
