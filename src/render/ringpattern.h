#pragma once
#include <cstdint>

#include "pixellayout.h"
#include "ringstores.h"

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
// and compiled for every processor: the code compiled for AVX2 calls this
// rather than the inline RingIntensity, so that it emits no copy of that
// which the linker might then hand to every caller.
uint32_t RingColour(int32_t dx, int32_t dy, int32_t shift);

// The code that evaluates the quadrant for the two writers this renderer
// ships: SSE2, which every processor that runs the program has, or AVX2,
// eight points at a time, which the renderer takes by itself wherever the
// processor and the system support it.
enum class RingPath { kSse2, kAvx2 };

// Whether this processor and system can run the path.
bool RingPathSupported(RingPath path);

// Makes the path the one that the frames from now on take, so that tests run
// either on any machine; a path that is not supported leaves SSE2. Returns the
// path now in use.
RingPath UseRingPath(RingPath path);

// The path the frames take now: the one UseRingPath made, or else the
// renderer's own choice, which the first frame makes (or this call, before it).
RingPath RingPathInUse();

// Makes the stores the ones that the frames from now on take, so that tests
// and benchmarks run either on any frame; kBySize, the default, goes back to
// the frames' own choice. Surfaces of other formats take neither.
void UseRingStores(RingStores stores);

// The stores that the next frame of a client area of the given width on this
// layout takes: kCached or kStreamed. Streamed only on a 4-byte PlotPixel888
// surface whose rows lie apart (the pitch at least the row) and are at most
// 8192 pixels wide; there, unless named, as the frames' RingStoreChoice
// says for the frame's pitch times height.
RingStores RingStoresFor(const PixelLayout& layout, int32_t width);

// What the frame last drawn took from its fill to its present, in seconds,
// which the frames' choice of stores learns from. Nothing where that frame's
// stores were named (UseRingStores) or its surface takes neither kind.
void RingFrameTook(double seconds);

// Makes the frames' choice of stores try both kinds anew, as when the
// display changed.
void LookAgainAtRingStores();

// The cache that one core can reach past its L1, which the choice weighs a
// frame against: the system's word, set by the program where it has one
// (0 goes back to the processor's own, read through CPUID at the next frame).
void SetRingCacheBytes(uint64_t bytes);
uint64_t RingCacheBytes();

// The colours of count quadrant points in a row, (firstDx + i, dy) for
// i = 0 .. count - 1: each one's RingIntensity shifted left by 9, the colour
// word that DrawRingPattern hands to a writer.
void RingColours(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// Draws the rings for a client area of width x height into the locked surface,
// one quadrant evaluated and mirrored into the other three.
void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift);
