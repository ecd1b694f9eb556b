#pragma once
// The steps the two pixel writers are made of, inline, so that a loop that
// knows which writer it runs can compile the writer's work into its body.
#include <cstdint>

#include "pixellayout.h"

// First byte of pixel (x, y); both products are signed 32-bit.
inline uint8_t* PixelAddress(const PixelLayout& layout, int32_t x, int32_t y)
{
    return layout.pBits + x * static_cast<int32_t>(layout.nBytesPerPixel) + y * layout.nPitch;
}

// How many bytes of a pixel the writers touch: a colour word has four.
inline uint32_t StoredBytes(const PixelLayout& layout)
{
    return layout.nBytesPerPixel < 4 ? layout.nBytesPerPixel : 4;
}

// The pixel's first `bytes` bytes as a number, least significant first.
// These loops are unrolled so that a known byte count becomes straight-line
// loads and stores.
inline uint32_t LoadPixel(const uint8_t* p, uint32_t bytes)
{
    uint32_t value = 0;
#pragma GCC unroll 4
    for (uint32_t i = 0; i < bytes; ++i)
        value |= uint32_t(p[i]) << (8 * i);
    return value;
}

// Stores the low `bytes` bytes of value, least significant first.
inline void StorePixel(uint8_t* p, uint32_t bytes, uint32_t value)
{
#pragma GCC unroll 4
    for (uint32_t i = 0; i < bytes; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// An 8-bit channel value scaled so that 255 fills a channel of more than 8
// bits, where cutting it down would take a right shift by a negative count.
uint32_t WidenChannel(uint32_t value8, int32_t bits);

// An 8-bit channel value fitted to a channel of `bits` bits: its top bits,
// none for a channel of width 0.
inline uint32_t FitChannel(uint32_t value8, int32_t bits)
{
    return bits <= 8 ? value8 >> (8 - bits) : WidenChannel(value8, bits);
}

// The pixel value with the colour word's red, green and blue put into their
// masks, in that order; bits outside the masks keep their values.
inline uint32_t InsertChannels(const PixelLayout& layout, uint32_t pixel, uint32_t colour)
{
    const DDPIXELFORMAT& pf = layout.sDesc.ddpfPixelFormat;
    pixel = (pixel & ~pf.dwRBitMask) | (FitChannel((colour >> 16) & 0xFF, layout.nRedBits) << layout.nRedShift);
    pixel = (pixel & ~pf.dwGBitMask) | (FitChannel((colour >> 8) & 0xFF, layout.nGreenBits) << layout.nGreenShift);
    pixel = (pixel & ~pf.dwBBitMask) | (FitChannel(colour & 0xFF, layout.nBlueBits) << layout.nBlueShift);
    return pixel;
}
