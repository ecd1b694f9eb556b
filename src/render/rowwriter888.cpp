/*
 * Copies colour words unchanged into 4-byte pixels, in order or mirrored, from the array last
 * given to SetColours. Only the pointer is kept, so SetColours must come before either store.
 */
#include "rowwriter888.h"

#include <emmintrin.h>

#include "pixelaccess.h"

void RowWriter888::SetColours(const uint32_t* colours, int32_t /*count*/)
{
    m_pColours = colours;
}

void RowWriter888::StoreForward(uint8_t* p, int32_t first, int32_t count) const
{
    const uint32_t* colours = m_pColours + first;
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * i), four);
    }
    for (; i < count; ++i)
        StorePixel(p + 4 * i, 4, colours[i]);
}

void RowWriter888::StoreBackward(uint8_t* p, int32_t first, int32_t count) const
{
    // Pixel i gets end[-1 - i].
    const uint32_t* end = m_pColours + first + count;
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        // At i = 0 this loads end[-4] .. end[-1]; the shuffle reverses them, so end[-1] lands at
        // p.
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - i - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * i), _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)));
    }
    // With count 6, pixels 4 and 5 get end[-5] and end[-6].
    for (; i < count; ++i)
        StorePixel(p + 4 * i, 4, end[-1 - i]);
}
