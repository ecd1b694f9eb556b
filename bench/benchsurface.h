#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixellayout.h"

// A surface in ordinary memory with its layout derived as a lock would:
// rows packed without padding, the description filled by hand, the first
// pixel 48 bytes past a 64-byte line, where Wine's back buffer starts.
class BenchSurface {
public:
    BenchSurface(int32_t width, int32_t height, uint32_t bitCount, uint32_t redMask, uint32_t greenMask,
                 uint32_t blueMask);

    const PixelLayout& Layout() const { return m_layout; }
    uint8_t* Bits() { return m_layout.pBits; }
    const uint8_t* Bits() const { return m_layout.pBits; }
    size_t Size() const { return m_nSize; }

private:
    size_t m_nSize;
    std::vector<uint8_t> m_memory;
    PixelLayout m_layout;
};
