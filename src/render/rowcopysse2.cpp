#include "rowcopysse2.h"

#include <emmintrin.h>

#include <cstring>

namespace {

const uintptr_t kLine = 64;

// Ordinary stores of a few bytes, four at a time, written out so that the
// compiler makes plain moves of them rather than a call, which costs more
// than a row end. A row whose pitch is no multiple of 4 meets a line inside
// a pixel.
void CopyBytes(uint8_t* to, const uint8_t* from, size_t bytes)
{
    size_t i = 0;
    for (; i + 4 <= bytes; i += 4)
        std::memcpy(to + i, from + i, 4);
    for (; i < bytes; ++i)
        to[i] = from[i];
}

// Copies the 64-byte blocks from offset `first` on that lie wholly inside
// the row, four 16-byte loads and stores to a block; returns where they end.
template <void (*Store)(__m128i*, __m128i)>
size_t CopyLines(uint8_t* to, const uint8_t* from, size_t first, size_t bytes)
{
    size_t i = first;
    for (; i + kLine <= bytes; i += kLine) {
        const __m128i* source = reinterpret_cast<const __m128i*>(from + i);
        __m128i* line = reinterpret_cast<__m128i*>(to + i);
        Store(line, _mm_loadu_si128(source));
        Store(line + 1, _mm_loadu_si128(source + 1));
        Store(line + 2, _mm_loadu_si128(source + 2));
        Store(line + 3, _mm_loadu_si128(source + 3));
    }
    return i;
}

inline void StoreOrdinary(__m128i* p, __m128i value)
{
    _mm_storeu_si128(p, value);
}

inline void StoreNonTemporal(__m128i* p, __m128i value)
{
    _mm_stream_si128(p, value);
}

} // namespace

void CopyRowSse2(uint8_t* to, const uint8_t* from, size_t bytes)
{
    const size_t end = CopyLines<StoreOrdinary>(to, from, 0, bytes);
    CopyBytes(to + end, from + end, bytes - end);
}

void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes, const uint8_t* next)
{
    size_t head = (kLine - reinterpret_cast<uintptr_t>(to) % kLine) % kLine;
    if (head > bytes)
        head = bytes;
    CopyBytes(to, from, head);
    const size_t end = CopyLines<StoreNonTemporal>(to, from, head, bytes);
    CopyBytes(to + end, from + end, bytes - end);
    if (next) {
        _mm_prefetch(reinterpret_cast<const char*>(next), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(next + bytes - 1), _MM_HINT_T0);
    }
}

void EndStreamedRows()
{
    _mm_sfence();
}
