/*
 * Builds the expected pixels of a frame in a zeroed buffer of its own, with or without the rings
 * drawn in.
 */
#include "framepicture.h"

#include "pixellayout.h"
#include "ringpattern.h"

CFramePicture::CFramePicture(const DDSURFACEDESC2& desc)
    : m_desc(desc), m_bits(static_cast<size_t>(desc.lPitch) * desc.dwHeight, 0)
{
}

CFramePicture::CFramePicture(const DDSURFACEDESC2& desc, int32_t width, int32_t height, int8_t shift)
    : CFramePicture(desc)
{
    PixelLayout layout;
    layout.sDesc = desc;
    // Points the copied description at m_bits, which the delegated constructor has already sized,
    // so the drawing lands there.
    layout.sDesc.lpSurface = m_bits.data();
    layout.DeriveLayout();
    DrawRingPattern(layout, width, height, shift);
}

PixelView CFramePicture::View() const
{
    return PixelView{m_bits.data(), m_desc.lPitch, m_desc.ddpfPixelFormat.dwRGBBitCount / 8,
                     static_cast<LONG>(m_desc.dwWidth), static_cast<LONG>(m_desc.dwHeight)};
}
