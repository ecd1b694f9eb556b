#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixellayout.h"

// A surface in ordinary memory with its layout derived as a lock would:
// rows packed without padding, the description filled by hand.
class BenchSurface {
public:
    BenchSurface(int32_t width, int32_t height, uint32_t bitCount, uint32_t redMask, uint32_t greenMask,
                 uint32_t blueMask);

    const PixelLayout& Layout() const { return m_layout; }
    uint8_t* Bits() { return m_bits.data(); }
    const std::vector<uint8_t>& Bytes() const { return m_bits; }

private:
    std::vector<uint8_t> m_bits;
    PixelLayout m_layout;
};
