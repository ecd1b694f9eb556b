/*
 * Draws a text with GDI into a bitmap of its own, as a reference picture to compare the dialog's
 * text surface with.
 */
#include "textpicture.h"

#include <cstring>

#include "fakebitmap.h"
#include "fakeddraw.h"
#include "framefacts.h"

namespace {

void DrawText(HDC hdc, const char* pszText)
{
    ::TextOutA(hdc, 0, 0, pszText, static_cast<int>(std::strlen(pszText)));
}

} // namespace

Picture TextPicture(const FakePixelFormat& format, SIZE size, const char* pszText)
{
    FakeBitmap bitmap(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), format);
    // TextOut paints only the text's own cell, so the rest must be black beforehand.
    bitmap.Fill({0, 0, size.cx, size.cy}, 0);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    // Kept so that the bitmap can be selected out again before the DC is deleted.
    HGDIOBJ hOld = ::SelectObject(hdc, bitmap.Handle());
    // The font that the fake's surfaces print in, when it is not GDI's default.
    if (HFONT hFont = FakeDDraw::Instance().SurfaceFont())
        ::SelectObject(hdc, hFont);
    ::SetBkColor(hdc, kTextBackground);
    ::SetTextColor(hdc, kTextColour);
    DrawText(hdc, pszText);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return bitmap.ToPicture();
}
