#pragma once

// How the rows of a 4-byte PlotPixel888 surface reach its memory.
// kCached: each quadrant row stored into both of its mirrored rows at once,
// through the cache, as fits a frame that stays in the cache between frames.
// kStreamed: row after row in address order, whole 64-byte lines with
// non-temporal stores, as fits a frame that the cache cannot hold, whose
// lines a plain store would first read from memory, and whose present runs
// faster without the rings' dirty lines to write back; SSE2 stores, which
// the base path does without. Both leave the same
// bytes. kBySize: whichever the frames' own timings found faster at the
// frame's size (RingStoreChoice).
enum class RingStores { kBySize, kCached, kStreamed };
