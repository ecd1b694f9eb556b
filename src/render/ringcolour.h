#pragma once
// One point's colour, which every path of the renderer computes alike.
#include <cstdint>

// Intensity 0..255 of the point at offset (dx, dy) from the centre: the fourth
// power of the distance in 32-bit arithmetic (wrapping, read as signed),
// shifted right arithmetically, its low byte folded into a triangle wave.
// Inline, so that loops over pixels compile it into their bodies.
inline int32_t RingIntensity(int32_t dx, int32_t dy, int32_t shift)
{
    // Unsigned arithmetic wraps where signed would overflow.
    const uint32_t s = uint32_t(dx) * uint32_t(dx) + uint32_t(dy) * uint32_t(dy);
    const int32_t q = static_cast<int32_t>(s * s);
    const int32_t raw = (q >> (shift & 31)) & 0xFF;
    return (raw & 0x80) ? raw ^ 0x7F : raw;
}

// One point's colour word: its RingIntensity shifted left by 9. Out of line
// and compiled for every processor: the code compiled for SSE2 or AVX2 calls
// this rather than the inline RingIntensity, so that it emits no copy of that
// which the linker might then hand to every caller.
uint32_t RingColour(int32_t dx, int32_t dy, int32_t shift);
