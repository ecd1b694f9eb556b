#include "ringrowsse2.h"

#include <emmintrin.h>

#include "ringrowkernel.h"

namespace {

// The low 32 bits of each lane's product; SSE2 multiplies only the even
// lanes, so the odd ones are moved down for a second multiply.
inline __m128i MultiplyLow(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// The formula for four consecutive points of a quadrant row, (dx + i, dy)
// for i = 0 .. 3, advanced four points at a time. s = dx * dx + dy * dy
// wraps as RingIntensity's does; the next four have (dx + 4)^2 =
// dx^2 + 8 dx + 16, so each lane's s grows by a step that itself grows by 32.
class FourPoints {
public:
    static const int32_t kRun = 4;
    typedef __m128i Colours;

    FourPoints(int32_t firstDx, int32_t dy, int32_t shift) : m_shift(_mm_cvtsi32_si128(shift & 31))
    {
        const uint32_t dx0 = uint32_t(firstDx);
        const uint32_t dy2 = uint32_t(dy) * uint32_t(dy);
        const __m128i dx = _mm_add_epi32(_mm_set1_epi32(int32_t(dx0)), _mm_setr_epi32(0, 1, 2, 3));
        m_s = _mm_add_epi32(MultiplyLow(dx, dx), _mm_set1_epi32(int32_t(dy2)));
        m_step = _mm_add_epi32(_mm_slli_epi32(dx, 3), _mm_set1_epi32(16));
    }

    // The colours of the current four points; then moves on to the next four.
    __m128i NextColours()
    {
        const __m128i raw = _mm_and_si128(_mm_sra_epi32(MultiplyLow(m_s, m_s), m_shift), _mm_set1_epi32(0xFF));
        // Raw bytes with bit 7 set are folded: XOR with 0x7F.
        const __m128i fold = _mm_set1_epi32(0x7F);
        const __m128i intensity = _mm_xor_si128(raw, _mm_and_si128(_mm_cmpgt_epi32(raw, fold), fold));
        m_s = _mm_add_epi32(m_s, m_step);
        m_step = _mm_add_epi32(m_step, _mm_set1_epi32(32));
        return _mm_slli_epi32(intensity, 9);
    }

    static void Store(uint8_t* p, __m128i four) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four); }

    static __m128i Mirrored(__m128i four) { return _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)); }

private:
    __m128i m_s, m_step, m_shift;
};

} // namespace

void RingColoursSse2(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    RingColoursInRuns<FourPoints>(firstDx, dy, shift, count, colours);
}

void DrawRingRow888Sse2(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount)
{
    DrawRingRowInRuns<FourPoints>(rows, rowCount, cx, dy, shift, leftFirst, rightCount);
}
