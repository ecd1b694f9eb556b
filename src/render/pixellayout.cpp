#include "pixellayout.h"

#include "assertreport.h"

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

    pfnPlotPixel = (nRedBits == 8 && nGreenBits == 8 && nBlueBits == 8) ? PlotPixel888 : PlotPixelMasked;
    nPitch = sDesc.lPitch;
    nBytesPerPixel = pf.dwRGBBitCount >> 3;
}

int32_t CountBits(uint32_t mask)
{
    int32_t count = 0;
    while (mask != 0) {
        mask &= mask - 1;
        ++count;
    }
    return count;
}

int32_t LowestBit(uint32_t mask)
{
    // A zero mask has no set bit: report 0 rather than search forever.
    if (mask == 0)
        return 0;
    int32_t bit = 0;
    while ((mask & (1u << bit)) == 0)
        ++bit;
    return bit;
}

namespace {

uint8_t* PixelAddress(const PixelLayout& layout, int32_t x, int32_t y)
{
    return layout.pBits + x * static_cast<int32_t>(layout.nBytesPerPixel) + y * layout.nPitch;
}

// The top `bits` bits of an 8-bit value; a channel wider than 8 bits gets the
// value scaled so that 255 fills it.
uint32_t FitChannel(uint32_t value8, int32_t bits)
{
    if (bits <= 8)
        return value8 >> (8 - bits);
    return static_cast<uint32_t>((uint64_t(value8) * ((uint64_t(1) << bits) - 1)) / 255);
}

} // namespace

void PlotPixel888(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    uint8_t* p = PixelAddress(layout, x, y);
    for (uint32_t i = 0; i < layout.nBytesPerPixel && i < 4; ++i)
        p[i] = static_cast<uint8_t>(colour >> (8 * i));
}

void PlotPixelMasked(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    uint8_t* p = PixelAddress(layout, x, y);
    const uint32_t n = layout.nBytesPerPixel < 4 ? layout.nBytesPerPixel : 4;
    uint32_t pixel = 0;
    for (uint32_t i = 0; i < n; ++i)
        pixel |= uint32_t(p[i]) << (8 * i);

    const DDPIXELFORMAT& pf = layout.sDesc.ddpfPixelFormat;
    pixel = (pixel & ~pf.dwRBitMask) | (FitChannel((colour >> 16) & 0xFF, layout.nRedBits) << layout.nRedShift);
    pixel = (pixel & ~pf.dwGBitMask) | (FitChannel((colour >> 8) & 0xFF, layout.nGreenBits) << layout.nGreenShift);
    pixel = (pixel & ~pf.dwBBitMask) | (FitChannel(colour & 0xFF, layout.nBlueBits) << layout.nBlueShift);

    for (uint32_t i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(pixel >> (8 * i));
}
