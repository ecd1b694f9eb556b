#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of pixels, each its raw value in one pixel format as DirectDraw
// describes it: a surface, what reached the screen, or a frame as it should
// be. Every tier compares its frames as pictures; this type needs nothing but
// the renderer, so that the end-to-end driver links it without the framework.
class Picture {
public:
    // Black: every value 0.
    Picture(int nWidth, int nHeight, const DDPIXELFORMAT& pf);
    // The pixels of top-down memory in the format pf whose rows lie nPitch
    // bytes apart.
    Picture(int nWidth, int nHeight, const void* pBits, LONG nPitch, const DDPIXELFORMAT& pf);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const DDPIXELFORMAT& Format() const { return m_pf; }
    uint32_t Pixel(int x, int y) const { return m_pixels[Index(x, y)]; }
    void SetPixel(int x, int y, uint32_t value) { m_pixels[Index(x, y)] = value; }

    // The pixels inside rc, clipped to this picture, with their own (0, 0).
    Picture Part(const RECT& rc) const;
    // Puts the other picture's pixels over this one's from (x, y) on, as far
    // as they fall inside.
    void Put(const Picture& other, int x, int y);
    // Draws the ring pattern for a client area of width x height at the shift
    // over this picture, through the program's own renderer.
    void DrawRings(int width, int height, int8_t shift);

    // Empty when this picture shows the expected one outside the rectangle
    // skip; otherwise how many pixels differ and the first of them, with its
    // value and the expected one. With a tolerance each channel may be off by
    // that much in its own units; without, the whole raw values must agree.
    std::string DifferencesFrom(const Picture& expected, const RECT& skip = RECT{0, 0, 0, 0},
                                uint32_t tolerance = 0) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_nWidth + x; }
    bool Matches(uint32_t value, uint32_t expected, uint32_t tolerance) const;

    int m_nWidth;
    int m_nHeight;
    DDPIXELFORMAT m_pf;
    std::vector<uint32_t> m_pixels;
};

// The frame the program shows in a client area of that size at the shift,
// outside its timing text: black, with the ring pattern over it.
Picture RingPicture(SIZE client, int8_t shift, const DDPIXELFORMAT& pf);
