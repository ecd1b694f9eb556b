#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of pixels, each its raw value in one pixel format as DirectDraw
// describes it: a surface, what reached the screen, or a frame as it should
// be. Every tier compares its frames as pictures; this type needs nothing but
// the platform, so that the end-to-end driver links it without the framework.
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
    // Sets the pixels inside rc, as far as they fall inside, to the value.
    void Fill(const RECT& rc, uint32_t value);

    // Empty when this picture shows the expected one outside the rectangle
    // skip; otherwise how many pixels differ and the first of them, with its
    // value and the expected one. With a tolerance each channel may be off by
    // that much in its own units; without, the whole raw values must agree.
    std::string DifferencesFrom(const Picture& expected, const RECT& skip = RECT{0, 0, 0, 0},
                                uint32_t tolerance = 0) const;

    // The GDI colour at (x, y), each channel widened to 8 bits.
    COLORREF Colour(int x, int y) const;
    // How many pixels of the part, as far as it lies inside, show the colour,
    // each channel within the tolerance (in its own units).
    long Count(const RECT& part, COLORREF colour, uint32_t tolerance = 0) const;
    // The same picture in 8-8-8 (see Rgb888Format), each channel widened.
    Picture InRgb888() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_nWidth + x; }
    bool Matches(uint32_t value, uint32_t expected, uint32_t tolerance) const;

    int m_nWidth;
    int m_nHeight;
    DDPIXELFORMAT m_pf;
    std::vector<uint32_t> m_pixels;
};

// An RGB format of that many bits a pixel, with those channel masks.
DDPIXELFORMAT RgbFormat(DWORD dwBits, DWORD dwRed, DWORD dwGreen, DWORD dwBlue);
// 32 bits a pixel, 8 to each of red, green and blue as a GDI colour has
// them: the format in which to read the screen for colours rather than for
// the raw values of the display's own format.
DDPIXELFORMAT Rgb888Format();

// The raw value of a GDI colour in the format, each channel narrowed to its
// width (its low bits dropped); a channel without bits gets nothing.
uint32_t ValueOfColour(const DDPIXELFORMAT& pf, COLORREF colour);
// The GDI colour of a raw value in the format, each channel widened to 8 bits
// by repeating its high bits.
COLORREF ColourOfValue(const DDPIXELFORMAT& pf, uint32_t value);
