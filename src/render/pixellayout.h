#pragma once
#include <cstdint>

#include "surfacedesc.h"

struct PixelLayout;

// Writes one pixel at (x, y) of a locked surface; colour is 0x00RRGGBB.
typedef void (*PlotPixelFn)(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour);

// Where the pixels of a locked surface lie and how a colour word maps onto them.
struct PixelLayout {
    DDSURFACEDESC2 sDesc;
    uint8_t* pBits;
    int32_t nPitch;
    uint32_t nBytesPerPixel;
    int32_t nRedBits;
    int32_t nGreenBits;
    int32_t nBlueBits;
    int32_t nRedShift;
    int32_t nGreenShift;
    int32_t nBlueShift;
    PlotPixelFn pfnPlotPixel;

    // Fills every field but sDesc from sDesc, which a lock has just filled.
    void DeriveLayout();
};

int32_t CountBits(uint32_t mask);
int32_t LowestBit(uint32_t mask);

void PlotPixel888(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour);
void PlotPixelMasked(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour);
