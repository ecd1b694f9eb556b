#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of pixels, each its raw value in one pixel format (a display
// format as DirectDraw describes it), cut down to the red, green and blue
// bits so that bits of no channel never take part in a comparison.
class Picture {
public:
    // The pixels of a top-down bitmap in the format pf whose rows lie
    // nStride bytes apart.
    Picture(int nWidth, int nHeight, const void* pBits, size_t nStride, const DDPIXELFORMAT& pf);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    uint32_t Pixel(int x, int y) const { return m_pixels[Index(x, y)]; }

    // The pixels inside rc, which lies within this picture.
    Picture Part(const RECT& rc) const;

    // Empty when this picture equals the other outside the rectangle skip;
    // otherwise how many pixels differ and where the first few are.
    std::string DifferencesOutside(const Picture& expected, const RECT& skip) const;

    // Empty when rc holds text of the colour on black: every pixel black, the
    // colour, or a blend of the two where smoothing softens the glyphs' edges,
    // with black and the full colour both present. Otherwise what was found.
    std::string TextOnBlackInside(const RECT& rc, uint32_t colour) const;

private:
    Picture(int nWidth, int nHeight, const DDPIXELFORMAT& pf);
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_nWidth + x; }
    bool IsBlendOnBlack(uint32_t value, uint32_t colour) const;

    int m_nWidth;
    int m_nHeight;
    DDPIXELFORMAT m_pf;
    std::vector<uint32_t> m_pixels;
};
