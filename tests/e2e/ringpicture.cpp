/*
 * Draws the expected frame by describing a plain block of memory as a DirectDraw surface, handing
 * it to the renderer and reading the result into a Picture.
 */
#include "ringpicture.h"

#include <cstring>
#include <vector>

#include "ringpattern.h"

Picture RingPicture(int width, int height, int shift, const DDPIXELFORMAT& pf)
{
    const LONG pitch = static_cast<LONG>(width * (pf.dwRGBBitCount / 8));
    std::vector<uint8_t> memory(static_cast<size_t>(pitch) * height, 0);

    PixelLayout layout;
    std::memset(&layout, 0, sizeof layout);
    layout.sDesc.dwSize = sizeof layout.sDesc;
    layout.sDesc.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    layout.sDesc.dwWidth = static_cast<DWORD>(width);
    layout.sDesc.dwHeight = static_cast<DWORD>(height);
    layout.sDesc.lPitch = pitch;
    layout.sDesc.lpSurface = memory.data();
    layout.sDesc.ddpfPixelFormat = pf;
    // Called once the description is complete and before the renderer takes the layout.
    layout.DeriveLayout();
    DrawRingPattern(layout, width, height, static_cast<int8_t>(shift));

    // Picture copies the pixels, so the memory may go when this returns.
    return Picture(width, height, memory.data(), static_cast<size_t>(pitch), pf);
}
