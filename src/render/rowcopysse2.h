#pragma once
// Copies a row that the renderer has put together in a buffer in L1 to its
// place in a surface, in address order, with SSE2: through the cache, or past
// it. This file is compiled for SSE2; call it only where
// RingPathSupported(RingPath::kSse2) holds.
#include <cstddef>
#include <cstdint>

// Copies `bytes` bytes from `from` to `to` with ordinary
// stores, 16 bytes to a store.
void CopyRowSse2(uint8_t* to, const uint8_t* from, size_t bytes);

// The same copy past the cache: the whole 64-byte lines of the destination
// with non-temporal stores, which write a line without reading it first and
// leave the cache to other work, and the partial lines at the row's two ends
// with ordinary stores, since a non-temporal store of part of a line costs a
// trip to memory of its own. Asks for the end lines of the next row, which
// starts at `next` (null for none), to be fetched meanwhile.
void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes, const uint8_t* next);

// Orders the non-temporal stores before every later store: once, before the
// surface is unlocked and another thread reads it.
void EndStreamedRows();
