#include "rowwritermasked16.h"

#include "pixelaccess.h"
#include "rowwritermasked16sse2.h"

RowWriterMasked16::RowWriterMasked16(const PixelLayout& layout, bool bSse2)
    : m_layout(layout),
      // Each channel's insertion clears its mask and ORs bits in, so the
      // pixel's own bits survive only outside all three masks.
      m_nKept(static_cast<uint16_t>(~(layout.sDesc.ddpfPixelFormat.dwRBitMask | layout.sDesc.ddpfPixelFormat.dwGBitMask |
                                      layout.sDesc.ddpfPixelFormat.dwBBitMask))),
      m_bNarrowChannels(layout.nRedBits <= 8 && layout.nGreenBits <= 8 && layout.nBlueBits <= 8),
      m_bSse2(bSse2)
{
}

void RowWriterMasked16::SetColours(const uint32_t* colours, int32_t count)
{
    int32_t i = m_bSse2 && m_bNarrowChannels ? FitNarrowChannelsSse2(m_layout, colours, count, m_channels) : 0;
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
    int32_t i = m_bSse2 ? MergeForwardSse2(p, channels, count, m_nKept) : 0;
    for (; i < count; ++i)
        Merge(p + 2 * i, channels[i]);
}

void RowWriterMasked16::StoreBackward(uint8_t* p, int32_t first, int32_t count) const
{
    // Pixel i gets end[-1 - i].
    const uint16_t* end = m_channels + first + count;
    int32_t i = m_bSse2 ? MergeBackwardSse2(p, end, count, m_nKept) : 0;
    for (; i < count; ++i)
        Merge(p + 2 * i, end[-1 - i]);
}
