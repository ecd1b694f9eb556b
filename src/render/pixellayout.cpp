/*
 * Turns a locked surface's description into the address, pitch, channel widths and shifts that
 * pixel writing needs, and picks the matching writer. DeriveLayout has to run after the lock and
 * before a writer is called, since both writers work from the fields it fills.
 */
#include "pixellayout.h"

#include "assertreport.h"
#include "pixelaccess.h"

void PixelLayout::DeriveLayout()
{
    pBits = static_cast<uint8_t*>(sDesc.lpSurface);
    DDPIXELFORMAT pf = sDesc.ddpfPixelFormat;

    VELMORA_ASSERT(sDesc.dwFlags & DDSD_PITCH);
    VELMORA_ASSERT(sDesc.dwFlags & DDSD_PIXELFORMAT);
    VELMORA_ASSERT(pf.dwFlags & DDPF_RGB);

    nRedBits = CountBits(pf.dwRBitMask);
    nGreenBits = CountBits(pf.dwGBitMask);
    nBlueBits = CountBits(pf.dwBBitMask);

    nRedShift = LowestBit(pf.dwRBitMask);
    nGreenShift = LowestBit(pf.dwGBitMask);
    nBlueShift = LowestBit(pf.dwBBitMask);

    // Masks 0xF800, 0x07E0 and 0x001F give widths 5, 6, 5 and shifts 11, 5, 0, so that surface
    // gets PlotPixelMasked.
    pfnPlotPixel = (nRedBits == 8 && nGreenBits == 8 && nBlueBits == 8) ? PlotPixel888 : PlotPixelMasked;
    nPitch = sDesc.lPitch;
    nBytesPerPixel = pf.dwRGBBitCount >> 3;
}

int32_t CountBits(uint32_t mask)
{
    int32_t count = 0;
    while (mask != 0) {
        // Clears the lowest set bit, so 0xF800 takes five rounds.
        mask &= mask - 1;
        ++count;
    }
    return count;
}

int32_t LowestBit(uint32_t mask)
{
    // A zero mask (a channel that a palettised format lacks) has no set bit:
    // give 0 rather than search forever. Such a channel has width 0, so the
    // masked writer inserts nothing for it.
    if (mask == 0)
        return 0;
    int32_t bit = 0;
    while ((mask & (1u << bit)) == 0)
        ++bit;
    return bit;
}

uint32_t WidenChannel(uint32_t value8, int32_t bits)
{
    // Rounds down: 128 at 5 bits gives 128 * 31 / 255 = 15. The 64-bit product keeps wide channels
    // from overflowing.
    return static_cast<uint32_t>(uint64_t(value8) * ((uint64_t(1) << bits) - 1) / 255);
}

void PlotPixel888(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    StorePixel(PixelAddress(layout, x, y), StoredBytes(layout), colour);
}

void PlotPixelMasked(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    uint8_t* p = PixelAddress(layout, x, y);
    const uint32_t bytes = StoredBytes(layout);
    StorePixel(p, bytes, InsertChannels(layout, LoadPixel(p, bytes), colour));
}
