#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "pixellayout.h"

// A surface in memory, its layout derived as a lock would. The buffer ends
// where the last row's last pixel ends, so that the sanitizers catch any
// access past it; the rows before carry `padding` bytes behind their pixels.
// The first pixel lies `lineOffset` bytes past a 64-byte line (Wine's back
// buffer starts 48 bytes past one). Every byte starts as a pseudo-random
// value, so that kept bits are seen.
struct MemorySurface {
    struct Format {
        const char* name;
        uint32_t bitCount, red, green, blue;
    };

    static constexpr size_t kLine = 64;

    MemorySurface(const Format& format, uint32_t width, uint32_t height, int32_t padding, uint32_t lineOffset = 0)
    {
        const int32_t rowBytes = int32_t(width * (format.bitCount / 8));
        const int32_t pitch = rowBytes + padding;
        size = height == 0 ? 0 : size_t(pitch) * (height - 1) + size_t(rowBytes);
        buffer.reset(static_cast<uint8_t*>(::operator new(lineOffset + size, std::align_val_t(kLine))));
        bits = buffer.get() + lineOffset;
        uint32_t seed = 0x9E3779B9u ^ (width * 131 + height);
        for (size_t i = 0; i < size; ++i) {
            seed = seed * 1664525u + 1013904223u;
            bits[i] = uint8_t(seed >> 24);
        }
        std::memset(&layout, 0, sizeof layout);
        layout.sDesc.dwSize = sizeof layout.sDesc;
        layout.sDesc.dwFlags = DDSD_PITCH | DDSD_PIXELFORMAT;
        layout.sDesc.dwWidth = width;
        layout.sDesc.dwHeight = height;
        layout.sDesc.lPitch = pitch;
        layout.sDesc.lpSurface = bits;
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
        std::memcpy(&value, bits + y * layout.nPitch + 4 * x, 4);
        return value;
    }

    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(bits, bits + size); }

    struct AlignedDelete {
        void operator()(uint8_t* p) const { ::operator delete(p, std::align_val_t(kLine)); }
    };
    std::unique_ptr<uint8_t, AlignedDelete> buffer;
    uint8_t* bits = nullptr;
    size_t size = 0;
    PixelLayout layout;
};

const MemorySurface::Format kX8R8G8B8 = {"X8R8G8B8", 32, 0x00FF0000, 0x0000FF00, 0x000000FF};
