#pragma once
#include <windows.h>

// A copy of a rectangle of the screen, read through the screen's DC into a
// 32-bit DIB (PrintWindow gives black for DirectDraw content under Wine).
class CScreenCapture {
public:
    explicit CScreenCapture(const RECT& rcScreen);
    ~CScreenCapture();
    CScreenCapture(const CScreenCapture&) = delete;
    CScreenCapture& operator=(const CScreenCapture&) = delete;

    // The GDI colour at (x, y) of the rectangle.
    COLORREF Pixel(LONG x, LONG y) const;
    // How many pixels of the part (in the rectangle's coordinates) lie within
    // a tolerance of the colour; the tolerance covers 5-6-5 displays.
    int Count(const RECT& rcPart, COLORREF cr) const;

    static bool Near(COLORREF a, COLORREF b);

private:
    LONG m_lWidth;
    LONG m_lHeight;
    HBITMAP m_hBitmap;
    const DWORD* m_pBits;
};
