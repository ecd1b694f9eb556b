#pragma once
#include <cstdint>

#include "pixellayout.h"
#include "ringcolour.h"
#include "ringstores.h"

// The code that evaluates the quadrant for the two writers this renderer
// ships: the base path, one point at a time with the instructions of every
// processor from the Pentium Pro on; SSE2, four points at a time; or AVX2,
// eight. The renderer takes by itself the widest that the processor and the
// system support.
enum class RingPath { kBase, kSse2, kAvx2 };

// Whether this processor and system can run the path.
bool RingPathSupported(RingPath path);

// Makes the path the one that the frames from now on take, so that tests run
// each on any machine that supports it; a path that is not supported leaves
// the widest narrower one that is. Returns the path now in use.
RingPath UseRingPath(RingPath path);

// The path the frames take now: the one UseRingPath made, or else the
// renderer's own choice, which the first frame makes (or this call, before it).
RingPath RingPathInUse();

// Makes the stores the ones that the frames from now on take, so that tests
// and benchmarks run either on any frame; kBySize, the default, goes back to
// the frames' own choice. Surfaces of other formats take neither.
void UseRingStores(RingStores stores);

// The stores that the next frame of a client area of the given width on this
// layout takes: kCached or kStreamed. Streamed only on the SSE2 and AVX2
// paths, on a 4-byte PlotPixel888 surface whose rows lie apart (the pitch at
// least the row) and are at most 8192 pixels wide; there, unless named, as
// the frames' RingStoreChoice says for the frame's pitch times height.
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
