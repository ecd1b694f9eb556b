#pragma once
#include <cstdint>

#include "pixellayout.h"

// Stores runs of quadrant colours into the rows of a 2-byte surface whose
// writer is PlotPixelMasked, leaving each pixel what that writer leaves: the
// colour's channels in their masks, every other bit as it was. With SSE2
// eight pixels to a load and store, else one by one; every access lies
// within the run's own pixels.
class RowWriterMasked16 {
public:
    // The longest run that SetColours takes.
    static constexpr int32_t kMaxColours = 512;

    // bSse2: whether the writer takes its SSE2 loops, which only a
    // processor with SSE2 can run.
    RowWriterMasked16(const PixelLayout& layout, bool bSse2);

    // Takes the colours of the stores that follow.
    void SetColours(const uint32_t* colours, int32_t count);

    // Stores colours first .. first + count - 1 into the pixels from p rightward.
    void StoreForward(uint8_t* p, int32_t first, int32_t count) const;

    // Stores the same colours mirrored: the last at p, the first rightmost.
    void StoreBackward(uint8_t* p, int32_t first, int32_t count) const;

private:
    // What the writer leaves in the pixel at p: its bits in m_nKept, OR the
    // bits that inserting the colour into a zero pixel gives.
    void Merge(uint8_t* p, uint16_t channels) const;

    // The colour's channels as InsertChannels puts them into a zero pixel,
    // from the tables: the path without SSE2.
    uint16_t ChannelsFromTables(uint32_t colour) const;

    const PixelLayout& m_layout;
    uint16_t m_nKept;
    // Whether no channel is wider than 8 bits, so that fitting a channel is
    // one right shift, done on eight colours at a time.
    bool m_bNarrowChannels;
    bool m_bSse2;
    uint16_t m_channels[kMaxColours];
    // Without SSE2: each 8-bit value of red, green and blue fitted to its
    // channel and moved into place, so that a colour takes three loads.
    uint16_t m_red[256], m_green[256], m_blue[256];
};
