#pragma once
// RowWriterMasked16's loops eight pixels to a step with SSE2. Each does the
// first multiple of eight of its count and returns how many that is; the
// writer does the rest pixel by pixel. This file is compiled for SSE2; call
// it only where RingPathSupported(RingPath::kSse2) holds.
#include <cstdint>

#include "pixellayout.h"

// Each colour's channels fitted into its 16-bit pixel, as InsertChannels
// puts them into a zero pixel, for a layout with no channel over 8 bits.
int32_t FitNarrowChannelsSse2(const PixelLayout& layout, const uint32_t* colours, int32_t count, uint16_t* channels);

// Pixel i from p rightward becomes (its bits in kept) OR channels[i].
int32_t MergeForwardSse2(uint8_t* p, const uint16_t* channels, int32_t count, uint16_t kept);

// The same with the channels mirrored: pixel i gets end[-1 - i].
int32_t MergeBackwardSse2(uint8_t* p, const uint16_t* end, int32_t count, uint16_t kept);
