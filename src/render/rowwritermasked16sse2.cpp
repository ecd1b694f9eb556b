#include "rowwritermasked16sse2.h"

#include <emmintrin.h>

namespace {

// A channel's 8-bit values in eight 16-bit lanes, fitted and moved into place
// as InsertChannels does for a channel of at most 8 bits. Bits moved past
// bit 15 are lost, as they are when the writer stores two bytes.
struct ChannelFit {
    ChannelFit(int32_t bits, int32_t shift) : cut(_mm_cvtsi32_si128(8 - bits)), shift(_mm_cvtsi32_si128(shift)) {}

    __m128i operator()(__m128i values8) const { return _mm_sll_epi16(_mm_srl_epi16(values8, cut), shift); }

    __m128i cut, shift;
};

// The low 16 bits of each 32-bit lane of a and then b.
__m128i Low16Bits(__m128i a, __m128i b)
{
    return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
}

} // namespace

int32_t FitNarrowChannelsSse2(const PixelLayout& l, const uint32_t* colours, int32_t count, uint16_t* channels)
{
    const ChannelFit red(l.nRedBits, l.nRedShift);
    const ChannelFit green(l.nGreenBits, l.nGreenShift);
    const ChannelFit blue(l.nBlueBits, l.nBlueShift);
    const __m128i greenMask = _mm_set1_epi16(static_cast<int16_t>(l.sDesc.ddpfPixelFormat.dwGBitMask));
    const __m128i blueMask = _mm_set1_epi16(static_cast<int16_t>(l.sDesc.ddpfPixelFormat.dwBBitMask));
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i first4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i));
        const __m128i next4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i + 4));
        // Each lane holds red and green, or blue, of one colour.
        const __m128i redGreen = Low16Bits(_mm_srli_epi32(first4, 8), _mm_srli_epi32(next4, 8));
        const __m128i blue8 = _mm_and_si128(Low16Bits(first4, next4), lowByte);
        // In InsertChannels' order: green clears its mask over red, blue
        // its mask over both.
        const __m128i redAndGreen =
            _mm_or_si128(_mm_andnot_si128(greenMask, red(_mm_srli_epi16(redGreen, 8))),
                         green(_mm_and_si128(redGreen, lowByte)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(channels + i),
                         _mm_or_si128(_mm_andnot_si128(blueMask, redAndGreen), blue(blue8)));
    }
    return i;
}

int32_t MergeForwardSse2(uint8_t* p, const uint16_t* channels, int32_t count, uint16_t kept)
{
    const __m128i keptBits = _mm_set1_epi16(static_cast<int16_t>(kept));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i* pixels = reinterpret_cast<__m128i*>(p + 2 * i);
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels + i));
        _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(pixels), keptBits), eight));
    }
    return i;
}

int32_t MergeBackwardSse2(uint8_t* p, const uint16_t* end, int32_t count, uint16_t kept)
{
    const __m128i keptBits = _mm_set1_epi16(static_cast<int16_t>(kept));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i* pixels = reinterpret_cast<__m128i*>(p + 2 * i);
        __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - i - 8));
        eight = _mm_shuffle_epi32(eight, _MM_SHUFFLE(1, 0, 3, 2));
        eight = _mm_shufflehi_epi16(_mm_shufflelo_epi16(eight, _MM_SHUFFLE(0, 1, 2, 3)), _MM_SHUFFLE(0, 1, 2, 3));
        _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(pixels), keptBits), eight));
    }
    return i;
}
