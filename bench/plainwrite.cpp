/*
 * Copies one row of 32-bit pixels into each row of a surface, either with memcpy or with stores
 * that bypass the cache. WriteRowIntoEveryRow picks the kind, and StreamRow does a row of the
 * second.
 */
#include "plainwrite.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstring>

namespace {

// One row past the cache: ordinary stores up to the first 16-byte boundary
// and after the last, non-temporal ones between.
void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes)
{
    // Bytes up to the 16-byte boundary that _mm_stream_si128 requires: an address 4 past one gives
    // 12, an aligned one 0.
    size_t head = (16 - reinterpret_cast<uintptr_t>(to) % 16) % 16;
    if (head > bytes)
        head = bytes;
    std::memcpy(to, from, head);
    const size_t vectors = (bytes - head) / 16;
    __m128i* const body = reinterpret_cast<__m128i*>(to + head);
    for (size_t i = 0; i < vectors; ++i)
        _mm_stream_si128(body + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + head) + i));
    const size_t done = head + 16 * vectors;
    std::memcpy(to + done, from + done, bytes - done);
}

} // namespace

void WriteRowIntoEveryRow(const PixelLayout& layout, const uint32_t* row, int32_t width, int32_t height,
                          PlainStores stores)
{
    const size_t bytes = 4 * size_t(width);
    const uint8_t* const from = reinterpret_cast<const uint8_t*>(row);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* const to = layout.pBits + ptrdiff_t(y) * layout.nPitch;
        if (stores == PlainStores::kOrdinary)
            std::memcpy(to, from, bytes);
        else
            StreamRow(to, from, bytes);
    }
    // Non-temporal stores are weakly ordered; the fence puts them all before any store that
    // follows.
    if (stores == PlainStores::kNonTemporal)
        _mm_sfence();
}
