#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <vector>

#include "pixelview.h"

// What a frame shows outside its timing text, in the layout of a surface of
// the given description (size, pitch, pixel format): the black fill, and over
// it, when the lock succeeded, the ring pattern for a client area of
// width x height at the shift, drawn through the renderer's own writers.
class CFramePicture {
public:
    // Black only.
    explicit CFramePicture(const DDSURFACEDESC2& desc);
    CFramePicture(const DDSURFACEDESC2& desc, int32_t width, int32_t height, int8_t shift);

    PixelView View() const;

private:
    DDSURFACEDESC2 m_desc;
    std::vector<uint8_t> m_bits;
};
