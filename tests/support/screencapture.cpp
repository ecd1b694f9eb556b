/*
 * Copies a rectangle of the screen into a 32-bit bitmap once, in the constructor, and answers
 * colour questions from that memory afterwards, so later changes on the screen do not show. Count
 * reads through Pixel and compares with Near.
 */
#include "screencapture.h"

#include <cstdlib>

CScreenCapture::CScreenCapture(const RECT& rcScreen)
    : m_lWidth(rcScreen.right - rcScreen.left), m_lHeight(rcScreen.bottom - rcScreen.top),
      m_hBitmap(nullptr), m_pBits(nullptr)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_lWidth;
    // The negative height makes the rows run top-down, so that row 0 is the upper edge and Pixel
    // can index from there.
    info.bmiHeader.biHeight = -m_lHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    m_pBits = static_cast<const DWORD*>(pBits);

    HDC hdcScreen = GetDC(nullptr);
    HDC hdcCopy = CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOld = SelectObject(hdcCopy, m_hBitmap);
    BitBlt(hdcCopy, 0, 0, m_lWidth, m_lHeight, hdcScreen, rcScreen.left, rcScreen.top, SRCCOPY);
    SelectObject(hdcCopy, hOld);
    DeleteDC(hdcCopy);
    ReleaseDC(nullptr, hdcScreen);
    // GDI may still hold the copy in its batch; the bits may be read directly after a flush.
    GdiFlush();
}

CScreenCapture::~CScreenCapture()
{
    DeleteObject(m_hBitmap);
}

COLORREF CScreenCapture::Pixel(LONG x, LONG y) const
{
    const DWORD v = m_pBits[y * m_lWidth + x];
    // The DIB keeps blue in its low byte, a COLORREF red: 0x00FF8000 becomes RGB(255, 128, 0).
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int CScreenCapture::Count(const RECT& rcPart, COLORREF cr) const
{
    int n = 0;
    for (LONG y = rcPart.top; y < rcPart.bottom; ++y)
        for (LONG x = rcPart.left; x < rcPart.right; ++x)
            n += Near(Pixel(x, y), cr);
    return n;
}

bool CScreenCapture::Near(COLORREF a, COLORREF b)
{
    // A 5-bit channel drops three low bits, up to 7 of 255, which 8 covers.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8
        && std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}
