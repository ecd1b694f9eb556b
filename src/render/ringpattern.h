#pragma once
#include <cstdint>

#include "pixellayout.h"
#include "ringcolour.h"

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

// How the rows of a 4-byte PlotPixel888 surface reach its memory.
// kCached: each quadrant row stored into both of its mirrored rows at once,
// through the cache, as fits a frame that stays in the cache between frames.
// kStreamed: row after row in address order, whole 64-byte lines with
// non-temporal stores, as fits a frame that the cache cannot hold, whose
// lines a plain store would first read from memory; SSE2 stores, which the
// base path does without. Both leave the same bytes. kBySize: whichever
// fits the frame's size against the cache.
enum class RingStores { kBySize, kCached, kStreamed };

// Makes the stores the ones that the frames from now on take, so that tests
// and benchmarks run either on any frame; kBySize, the default, goes back to
// the choice by size. Surfaces of other formats take neither.
void UseRingStores(RingStores stores);

// The stores that a frame of a client area of width x height on this layout
// takes now: kCached or kStreamed. Streamed only on the SSE2 and AVX2 paths,
// on a 4-byte PlotPixel888 surface whose rows lie apart (the pitch at least
// the row) and are at most 8192 pixels wide.
RingStores RingStoresFor(const PixelLayout& layout, int32_t width, int32_t height);

// The cache that one core can reach past its L1, which the choice weighs a
// frame against: the system's word, set by the program where it has one
// (0 goes back to the processor's own, read through CPUID at the next frame).
void SetRingCacheBytes(uint64_t bytes);
uint64_t RingCacheBytes();

// The largest frame (pitch times height) that the choice by size keeps in
// the cache, against a cache of cacheBytes; larger frames are streamed.
uint64_t LargestCachedFrameBytes(uint64_t cacheBytes);

// The colours of count quadrant points in a row, (firstDx + i, dy) for
// i = 0 .. count - 1: each one's RingIntensity shifted left by 9, the colour
// word that DrawRingPattern hands to a writer.
void RingColours(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours);

// Draws the rings for a client area of width x height into the locked surface,
// one quadrant evaluated and mirrored into the other three.
void DrawRingPattern(const PixelLayout& layout, int32_t width, int32_t height, int8_t shift);
