#include "ringrowavx2.h"

#include <immintrin.h>

#include "ringpattern.h"
#include "ringrowsse2.h"

namespace {

// The formula for eight consecutive points of a quadrant row, (dx + i, dy)
// for i = 0 .. 7, advanced eight points at a time. s = dx * dx + dy * dy
// wraps as RingIntensity's does; the next eight have (dx + 8)^2 =
// dx^2 + 16 dx + 64, so each lane's s grows by a step that itself grows by 128.
// Only unaligned loads and stores touch memory: the 32-bit build's stack
// promises 4-byte alignment, no more.
class EightPoints {
public:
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

private:
    __m256i m_s, m_step;
    __m128i m_shift;
};

inline void Store8(uint8_t* p, __m256i eight)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), eight);
}

// Pixel x = cx - dx - 7 .. cx - dx takes the colours of dx + 7 .. dx.
inline __m256i Mirrored(__m256i eight)
{
    return _mm256_permutevar8x32_epi32(eight, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

} // namespace

void RingColoursAvx2(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    EightPoints points(firstDx, dy, shift);
    int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(colours + i), points.NextColours());
    for (; i < count; ++i)
        colours[i] = RingColour(firstDx + i, dy, shift);
}

void DrawRingRow888Avx2(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount)
{
    const int32_t kRun = 8;
    const WholeRuns whole(kRun, cx, leftFirst, rightCount);
    DrawRingPoints888(rows, rowCount, cx, dy, shift, leftFirst, rightCount, 0, kRun * whole.first);
    EightPoints points(kRun * whole.first, dy, shift);
    // The right half's run starts at x = cx + dx, the left half's mirrored
    // run at x = cx - dx - 7; the row pointers stay in registers.
    uint8_t* right0 = rows[0] + 4 * (cx + kRun * whole.first);
    uint8_t* left0 = rows[0] + 4 * (cx - kRun * whole.first - (kRun - 1));
    if (rowCount == 2) {
        const intptr_t second = rows[1] - rows[0];
        for (int32_t g = whole.first; g < whole.end; ++g) {
            const __m256i colours = points.NextColours();
            const __m256i mirrored = Mirrored(colours);
            Store8(right0, colours);
            Store8(left0, mirrored);
            Store8(right0 + second, colours);
            Store8(left0 + second, mirrored);
            right0 += 4 * kRun;
            left0 -= 4 * kRun;
        }
    } else if (rowCount == 1) {
        for (int32_t g = whole.first; g < whole.end; ++g) {
            const __m256i colours = points.NextColours();
            Store8(right0, colours);
            Store8(left0, Mirrored(colours));
            right0 += 4 * kRun;
            left0 -= 4 * kRun;
        }
    }
    DrawRingPoints888(rows, rowCount, cx, dy, shift, leftFirst, rightCount, kRun * whole.end, cx + 1);
}
