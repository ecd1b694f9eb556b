#include "rowwritermasked16.h"

#include <cstring>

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
    if (m_bSse2)
        return;
    for (uint32_t value = 0; value < 256; ++value) {
        m_red[value] = static_cast<uint16_t>(FitChannel(value, layout.nRedBits) << layout.nRedShift);
        m_green[value] = static_cast<uint16_t>(FitChannel(value, layout.nGreenBits) << layout.nGreenShift);
        m_blue[value] = static_cast<uint16_t>(FitChannel(value, layout.nBlueBits) << layout.nBlueShift);
    }
}

uint16_t RowWriterMasked16::ChannelsFromTables(uint32_t colour) const
{
    // In InsertChannels' order: green clears its mask over red, blue its
    // mask over both.
    const PixelLayout& l = m_layout;
    const uint32_t redAndGreen = (m_red[(colour >> 16) & 0xFF] & ~l.sDesc.ddpfPixelFormat.dwGBitMask) |
                                 m_green[(colour >> 8) & 0xFF];
    return static_cast<uint16_t>((redAndGreen & ~l.sDesc.ddpfPixelFormat.dwBBitMask) | m_blue[colour & 0xFF]);
}

void RowWriterMasked16::SetColours(const uint32_t* colours, int32_t count)
{
    if (!m_bSse2) {
        for (int32_t i = 0; i < count; ++i)
            m_channels[i] = ChannelsFromTables(colours[i]);
        return;
    }
    int32_t i = m_bNarrowChannels ? FitNarrowChannelsSse2(m_layout, colours, count, m_channels) : 0;
    for (; i < count; ++i)
        m_channels[i] = static_cast<uint16_t>(InsertChannels(m_layout, 0, colours[i]));
}

void RowWriterMasked16::Merge(uint8_t* p, uint16_t channels) const
{
    // The pixel's two bytes as one number, least significant first, as the
    // processor reads them.
    uint16_t pixel;
    std::memcpy(&pixel, p, 2);
    pixel = static_cast<uint16_t>((pixel & m_nKept) | channels);
    std::memcpy(p, &pixel, 2);
}

void RowWriterMasked16::StoreForward(uint8_t* p, int32_t first, int32_t count) const
{
    const uint16_t* channels = m_channels + first;
    int32_t i = m_bSse2 ? MergeForwardSse2(p, channels, count, m_nKept) : 0;
    // Two pixels to a 32-bit load and store.
    const uint32_t kept = m_nKept * 0x10001u;
    for (; i + 2 <= count; i += 2) {
        uint32_t pixels, two;
        std::memcpy(&pixels, p + 2 * i, 4);
        std::memcpy(&two, channels + i, 4);
        pixels = (pixels & kept) | two;
        std::memcpy(p + 2 * i, &pixels, 4);
    }
    if (i < count)
        Merge(p + 2 * i, channels[i]);
}

void RowWriterMasked16::StoreBackward(uint8_t* p, int32_t first, int32_t count) const
{
    // Pixel i gets end[-1 - i].
    const uint16_t* end = m_channels + first + count;
    int32_t i = m_bSse2 ? MergeBackwardSse2(p, end, count, m_nKept) : 0;
    // Two pixels to a 32-bit load and store, the two channels swapped.
    const uint32_t kept = m_nKept * 0x10001u;
    for (; i + 2 <= count; i += 2) {
        uint32_t pixels, two;
        std::memcpy(&pixels, p + 2 * i, 4);
        std::memcpy(&two, end - i - 2, 4);
        pixels = (pixels & kept) | (two >> 16) | (two << 16);
        std::memcpy(p + 2 * i, &pixels, 4);
    }
    if (i < count)
        Merge(p + 2 * i, end[-1 - i]);
}
