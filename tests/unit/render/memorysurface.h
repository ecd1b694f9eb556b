#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "pixellayout.h"

// A surface in memory, its layout derived as a lock would. The buffer ends
// where the last row's last pixel ends, so that the sanitizers catch any
// access past it; the rows before carry `padding` bytes behind their pixels.
// Every byte starts as a pseudo-random value, so that kept bits are seen.
struct MemorySurface {
    struct Format {
        const char* name;
        uint32_t bitCount, red, green, blue;
    };

    MemorySurface(const Format& format, uint32_t width, uint32_t height, int32_t padding)
    {
        const int32_t rowBytes = int32_t(width * (format.bitCount / 8));
        const int32_t pitch = rowBytes + padding;
        memory.resize(height == 0 ? 0 : size_t(pitch) * (height - 1) + size_t(rowBytes));
        uint32_t seed = 0x9E3779B9u ^ (width * 131 + height);
        for (uint8_t& byte : memory) {
            seed = seed * 1664525u + 1013904223u;
            byte = uint8_t(seed >> 24);
        }
        std::memset(&layout, 0, sizeof layout);
        layout.sDesc.dwSize = sizeof layout.sDesc;
        layout.sDesc.dwFlags = DDSD_PITCH | DDSD_PIXELFORMAT;
        layout.sDesc.dwWidth = width;
        layout.sDesc.dwHeight = height;
        layout.sDesc.lPitch = pitch;
        layout.sDesc.lpSurface = memory.data();
        DDPIXELFORMAT& pf = layout.sDesc.ddpfPixelFormat;
        pf.dwSize = sizeof pf;
        pf.dwFlags = DDPF_RGB;
        pf.dwRGBBitCount = format.bitCount;
        pf.dwRBitMask = format.red;
        pf.dwGBitMask = format.green;
        pf.dwBBitMask = format.blue;
        layout.DeriveLayout();
    }

    uint32_t Pixel32(int32_t x, int32_t y) const
    {
        uint32_t value;
        std::memcpy(&value, memory.data() + y * layout.nPitch + 4 * x, 4);
        return value;
    }

    std::vector<uint8_t> memory;
    PixelLayout layout;
};

const MemorySurface::Format kX8R8G8B8 = {"X8R8G8B8", 32, 0x00FF0000, 0x0000FF00, 0x000000FF};
