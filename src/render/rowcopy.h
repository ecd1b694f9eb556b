#pragma once
// Copies a row that the renderer has put together in a buffer in L1 to its
// place in a surface, through the cache, with the instructions of every
// processor: the base path's copy.
#include <cstddef>
#include <cstdint>

// Copies `bytes` bytes from `from` to `to` with ordinary stores.
void CopyRow(uint8_t* to, const uint8_t* from, size_t bytes);
