#include "streamrow.h"

#include <emmintrin.h>

#include <cstring>

namespace {

const uintptr_t kLine = 64;

// Ordinary stores of whole pixels, written out so that the compiler makes
// plain moves of them rather than a call, which costs more than a row end.
void CopyPixels(uint8_t* to, const uint8_t* from, size_t bytes)
{
    for (size_t i = 0; i + 4 <= bytes; i += 4)
        std::memcpy(to + i, from + i, 4);
}

} // namespace

void StreamRow(uint8_t* to, const uint8_t* from, size_t bytes, const uint8_t* next)
{
    size_t head = (kLine - reinterpret_cast<uintptr_t>(to) % kLine) % kLine;
    if (head > bytes)
        head = bytes;
    CopyPixels(to, from, head);
    size_t i = head;
    for (; i + kLine <= bytes; i += kLine) {
        const __m128i* source = reinterpret_cast<const __m128i*>(from + i);
        __m128i* line = reinterpret_cast<__m128i*>(to + i);
        _mm_stream_si128(line, _mm_loadu_si128(source));
        _mm_stream_si128(line + 1, _mm_loadu_si128(source + 1));
        _mm_stream_si128(line + 2, _mm_loadu_si128(source + 2));
        _mm_stream_si128(line + 3, _mm_loadu_si128(source + 3));
    }
    CopyPixels(to + i, from + i, bytes - i);
    if (next) {
        _mm_prefetch(reinterpret_cast<const char*>(next), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(next + bytes - 1), _MM_HINT_T0);
    }
}

void EndStreamedRows()
{
    _mm_sfence();
}
