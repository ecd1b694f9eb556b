#include "rowwritermasked16.h"

#include <emmintrin.h>

#include "pixelaccess.h"

RowWriterMasked16::RowWriterMasked16(const PixelLayout& layout)
    : m_layout(layout),
      // Each channel's insertion clears its mask and ORs bits in, so the
      // pixel's own bits survive only outside all three masks.
      m_nKept(static_cast<uint16_t>(~(layout.sDesc.ddpfPixelFormat.dwRBitMask | layout.sDesc.ddpfPixelFormat.dwGBitMask |
                                      layout.sDesc.ddpfPixelFormat.dwBBitMask))),
      m_bNarrowChannels(layout.nRedBits <= 8 && layout.nGreenBits <= 8 && layout.nBlueBits <= 8)
{
}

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

void RowWriterMasked16::SetColours(const uint32_t* colours, int32_t count)
{
    int32_t i = 0;
    if (m_bNarrowChannels) {
        const PixelLayout& l = m_layout;
        const ChannelFit red(l.nRedBits, l.nRedShift);
        const ChannelFit green(l.nGreenBits, l.nGreenShift);
        const ChannelFit blue(l.nBlueBits, l.nBlueShift);
        const __m128i greenMask = _mm_set1_epi16(static_cast<int16_t>(l.sDesc.ddpfPixelFormat.dwGBitMask));
        const __m128i blueMask = _mm_set1_epi16(static_cast<int16_t>(l.sDesc.ddpfPixelFormat.dwBBitMask));
        const __m128i lowByte = _mm_set1_epi16(0xFF);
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
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m_channels + i),
                             _mm_or_si128(_mm_andnot_si128(blueMask, redAndGreen), blue(blue8)));
        }
    }
    for (; i < count; ++i)
        m_channels[i] = static_cast<uint16_t>(InsertChannels(m_layout, 0, colours[i]));
}

void RowWriterMasked16::Merge(uint8_t* p, uint16_t channels) const
{
    StorePixel(p, 2, (LoadPixel(p, 2) & m_nKept) | channels);
}

void RowWriterMasked16::StoreForward(uint8_t* p, int32_t first, int32_t count) const
{
    const uint16_t* channels = m_channels + first;
    const __m128i kept = _mm_set1_epi16(static_cast<int16_t>(m_nKept));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i* pixels = reinterpret_cast<__m128i*>(p + 2 * i);
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels + i));
        _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(pixels), kept), eight));
    }
    for (; i < count; ++i)
        Merge(p + 2 * i, channels[i]);
}

void RowWriterMasked16::StoreBackward(uint8_t* p, int32_t first, int32_t count) const
{
    // Pixel i gets end[-1 - i].
    const uint16_t* end = m_channels + first + count;
    const __m128i kept = _mm_set1_epi16(static_cast<int16_t>(m_nKept));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i* pixels = reinterpret_cast<__m128i*>(p + 2 * i);
        __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - i - 8));
        eight = _mm_shuffle_epi32(eight, _MM_SHUFFLE(1, 0, 3, 2));
        eight = _mm_shufflehi_epi16(_mm_shufflelo_epi16(eight, _MM_SHUFFLE(0, 1, 2, 3)), _MM_SHUFFLE(0, 1, 2, 3));
        _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(pixels), kept), eight));
    }
    for (; i < count; ++i)
        Merge(p + 2 * i, end[-1 - i]);
}
