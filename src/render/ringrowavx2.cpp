#include "ringrowavx2.h"

#include <immintrin.h>

#include "ringrowkernel.h"

namespace {

// The formula for eight consecutive points of a quadrant row, (dx + i, dy)
// for i = 0 .. 7, advanced eight points at a time. s = dx * dx + dy * dy
// wraps as RingIntensity's does; the next eight have (dx + 8)^2 =
// dx^2 + 16 dx + 64, so each lane's s grows by a step that itself grows by 128.
// Only unaligned loads and stores touch memory: the 32-bit build's stack
// promises 4-byte alignment, no more.
class EightPoints {
public:
    static const int32_t kRun = 8;
    typedef __m256i Colours;

    EightPoints(int32_t firstDx, int32_t dy, int32_t shift) : m_shift(_mm_cvtsi32_si128(shift & 31))
    {
        const uint32_t dx0 = uint32_t(firstDx);
        const uint32_t dy2 = uint32_t(dy) * uint32_t(dy);
        const __m256i dx = _mm256_add_epi32(_mm256_set1_epi32(int32_t(dx0)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        m_s = _mm256_add_epi32(_mm256_mullo_epi32(dx, dx), _mm256_set1_epi32(int32_t(dy2)));
        m_step = _mm256_add_epi32(_mm256_slli_epi32(dx, 4), _mm256_set1_epi32(64));
    }

    // The colours of the current eight points; then moves on to the next eight.
    __m256i NextColours()
    {
        const __m256i raw = _mm256_and_si256(_mm256_sra_epi32(_mm256_mullo_epi32(m_s, m_s), m_shift),
                                             _mm256_set1_epi32(0xFF));
        // Raw bytes with bit 7 set are folded: XOR with 0x7F.
        const __m256i fold = _mm256_set1_epi32(0x7F);
        const __m256i intensity = _mm256_xor_si256(raw, _mm256_and_si256(_mm256_cmpgt_epi32(raw, fold), fold));
        m_s = _mm256_add_epi32(m_s, m_step);
        m_step = _mm256_add_epi32(m_step, _mm256_set1_epi32(128));
        return _mm256_slli_epi32(intensity, 9);
    }

    static void Store(uint8_t* p, __m256i eight) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), eight); }

    // Pixel x = cx - dx - 7 .. cx - dx takes the colours of dx + 7 .. dx.
    static __m256i Mirrored(__m256i eight)
    {
        return _mm256_permutevar8x32_epi32(eight, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }

private:
    __m256i m_s, m_step;
    __m128i m_shift;
};

} // namespace

void RingColoursAvx2(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    RingColoursInRuns<EightPoints>(firstDx, dy, shift, count, colours);
}

void DrawRingRow888Avx2(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount)
{
    DrawRingRowInRuns<EightPoints>(rows, rowCount, cx, dy, shift, leftFirst, rightCount);
}
