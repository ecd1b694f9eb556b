/*
 * Builds the bitmaps that a frame is expected to match and counts the pixels in which an actual
 * frame departs from them. RingPicture() and BlackPicture() make backgrounds, and TextPicture()
 * prints on a black one. FrameDifferences() then lays the text over the background while
 * comparing, so the two need not be merged beforehand.
 */
#include "framepicture.h"

#include <cstdio>
#include <cstring>

#include "fakeddraw.h"
#include "pixellayout.h"
#include "ringpattern.h"

namespace {

// Where the text picture's top left corner belongs in the frame. TextPicture() itself prints at
// (0, 0); just the comparison applies this offset.
const int kTextX = 20;
const int kTextY = 20;

std::unique_ptr<FakeBitmap> NewPicture(const FakePixelFormat& format, SIZE size)
{
    return std::make_unique<FakeBitmap>(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), format);
}

void DrawText(HDC hdc, const char* pszText)
{
    ::TextOutA(hdc, 0, 0, pszText, static_cast<int>(std::strlen(pszText)));
}

} // namespace

std::unique_ptr<FakeBitmap> RingPicture(const FakePixelFormat& format, SIZE size, int8_t shift)
{
    std::unique_ptr<FakeBitmap> picture = NewPicture(format, size);
    PixelLayout layout;
    std::memset(&layout, 0, sizeof(layout));
    // The description points at the picture's own memory and pitch, so the pattern is drawn
    // straight into the bitmap. It is filled in before DeriveLayout(), which gets no arguments.
    layout.sDesc.dwSize = sizeof(layout.sDesc);
    layout.sDesc.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_LPSURFACE;
    layout.sDesc.dwWidth = static_cast<DWORD>(size.cx);
    layout.sDesc.dwHeight = static_cast<DWORD>(size.cy);
    layout.sDesc.lPitch = picture->Pitch();
    layout.sDesc.lpSurface = picture->Bits();
    layout.sDesc.ddpfPixelFormat = format.Describe();
    layout.DeriveLayout();
    DrawRingPattern(layout, size.cx, size.cy, shift);
    return picture;
}

std::unique_ptr<FakeBitmap> BlackPicture(const FakePixelFormat& format, SIZE size)
{
    std::unique_ptr<FakeBitmap> picture = NewPicture(format, size);
    const RECT all = {0, 0, size.cx, size.cy};
    picture->Fill(all, 0);
    return picture;
}

std::unique_ptr<FakeBitmap> TextPicture(const FakePixelFormat& format, SIZE size, const char* pszText)
{
    std::unique_ptr<FakeBitmap> picture = BlackPicture(format, size);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, picture->Handle());
    // The font that the fake's surfaces print in, when it is not GDI's default.
    if (HFONT hFont = FakeDDraw::Instance().SurfaceFont())
        ::SelectObject(hdc, hFont);
    ::SetBkColor(hdc, 0x000000);
    ::SetTextColor(hdc, 0x00FFFF);
    // The text colour set above is yellow, since a COLORREF has red in its lowest byte.
    DrawText(hdc, pszText);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::GdiFlush();
    return picture;
}

std::string FrameDifferences(const FakeBitmap& actual, POINT origin, const FakeBitmap& background,
                             const FakeBitmap* pText)
{
    int nDiffering = 0;
    char first[128] = "";
    for (LONG y = 0; y < LONG(background.Height()); ++y) {
        for (LONG x = 0; x < LONG(background.Width()); ++x) {
            const bool bText = pText && x >= kTextX && y >= kTextY
                && x < kTextX + LONG(pText->Width()) && y < kTextY + LONG(pText->Height());
            // Inside the text rectangle the text picture counts, its background included. Frame
            // pixel (25, 23) is compared with text pixel (5, 3).
            const DWORD expected = bText ? pText->Pixel(x - kTextX, y - kTextY) : background.Pixel(x, y);
            const DWORD pixel = actual.Pixel(origin.x + x, origin.y + y);
            // The counter goes up only for a differing pixel, because && skips its right side
            // otherwise. The message is written while the old count is 0, so it describes the
            // first difference in row order.
            if (pixel != expected && nDiffering++ == 0)
                std::snprintf(first, sizeof first, "first at (%ld, %ld): 0x%lx instead of 0x%lx",
                              x, y, pixel, expected);
        }
    }
    // An empty string means that the frames match.
    return nDiffering ? std::to_string(nDiffering) + " pixels differ, " + first : std::string();
}
