#pragma once
// Copies a row to a surface past the cache: the whole 64-byte lines of the
// destination with non-temporal stores, which write a line without reading
// it first and leave the cache to other work, and the partial lines at the
// row's two ends with ordinary stores, since a non-temporal store of part of
// a line costs a trip to memory of its own.
#include <cstddef>
#include <cstdint>

// Copies `bytes` bytes (a multiple of 4) from `from` to `to`, and asks for
// the end lines of the next row, which starts at `next`, to be fetched.
void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes, const uint8_t* next);

// Orders the non-temporal stores before every later store: once, before the
// surface is unlocked and another thread reads it.
void EndStreamedRows();
