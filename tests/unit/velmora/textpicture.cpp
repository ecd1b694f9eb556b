#include "textpicture.h"

#include <cstring>

#include "fakebitmap.h"

namespace {

void DrawText(HDC hdc, const char* pszText)
{
    ::TextOutA(hdc, 0, 0, pszText, static_cast<int>(std::strlen(pszText)));
}

} // namespace

Picture TextPicture(const FakePixelFormat& format, SIZE size, bool bUnderscores, const char* pszText)
{
    FakeBitmap bitmap(static_cast<DWORD>(size.cx), static_cast<DWORD>(size.cy), format);
    // A surface that nothing drew into holds what the fake fills new ones with.
    bitmap.Scribble(0xA5);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, bitmap.Handle());
    ::SetBkColor(hdc, 0x000000);
    ::SetTextColor(hdc, 0x00FFFF);
    if (bUnderscores)
        DrawText(hdc, "__________");
    DrawText(hdc, pszText);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return bitmap.ToPicture();
}
