/*
 * Fills a surface description by hand over memory that the object owns, then has DeriveLayout work
 * from it, so the fields must be set first.
 */
#include "benchsurface.h"

namespace {

const uintptr_t kLine = 64;
const uintptr_t kWineStart = 48;

} // namespace

BenchSurface::BenchSurface(int32_t width, int32_t height, uint32_t bitCount, uint32_t redMask,
                           uint32_t greenMask, uint32_t blueMask)
    : m_nSize(size_t(width) * size_t(height) * (bitCount / 8)), m_memory(m_nSize + kLine, 1), m_layout()
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(m_memory.data());
    // Steps forward to the next address 48 past a line: a remainder of 16 moves 32 bytes, one of
    // 60 moves 52. The step is at most 63, which the kLine spare bytes cover.
    uint8_t* const bits = m_memory.data() + (kWineStart - at % kLine + kLine) % kLine;
    DDSURFACEDESC2& desc = m_layout.sDesc;
    desc.dwSize = sizeof(DDSURFACEDESC2);
    desc.dwFlags = DDSD_PITCH | DDSD_PIXELFORMAT;
    desc.dwWidth = uint32_t(width);
    desc.dwHeight = uint32_t(height);
    desc.lPitch = width * int32_t(bitCount / 8);
    desc.lpSurface = bits;
    desc.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    desc.ddpfPixelFormat.dwFlags = DDPF_RGB;
    desc.ddpfPixelFormat.dwRGBBitCount = bitCount;
    desc.ddpfPixelFormat.dwRBitMask = redMask;
    desc.ddpfPixelFormat.dwGBitMask = greenMask;
    desc.ddpfPixelFormat.dwBBitMask = blueMask;
    m_layout.DeriveLayout();
}
