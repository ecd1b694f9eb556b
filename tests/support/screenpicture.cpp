/*
 * Reads screen pixels into a Picture of a chosen pixel format. ClientPicture moves a client
 * rectangle to screen coordinates and leaves the reading to ScreenPicture, which lets GDI convert
 * during the blit into a temporary bitmap and copies the result out before that bitmap is deleted.
 */
#include "screenpicture.h"

Picture ScreenPicture(const RECT& rc, const DDPIXELFORMAT& pf)
{
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;

    // A top-down DIB in the format asked for; in the display's own format the
    // copy from the screen keeps every pixel's value as it is.
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(pf.dwRGBBitCount);
    // With BI_BITFIELDS the three channel masks must follow the header directly, which the local
    // struct sees to.
    info.header.biCompression = BI_BITFIELDS;
    info.masks[0] = pf.dwRBitMask;
    info.masks[1] = pf.dwGBitMask;
    info.masks[2] = pf.dwBBitMask;

    HDC hScreen = ::GetDC(nullptr);
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hScreen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                         &pBits, nullptr, 0);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, width, height, hScreen, rc.left, rc.top, SRCCOPY);
    ::GdiFlush();

    // DIB rows are padded to whole 32-bit units: 3 pixels of 16 bits are 48 bits, (48 + 31) / 32 =
    // 2 units, so 8 bytes.
    const LONG stride = static_cast<LONG>((static_cast<size_t>(width) * pf.dwRGBBitCount + 31) / 32 * 4);
    Picture picture(width, height, pBits, stride, pf);
    // Raw values are compared whole, so leftover bits outside the masks would count as
    // differences.
    const uint32_t channels = pf.dwRBitMask | pf.dwGBitMask | pf.dwBBitMask;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, picture.Pixel(x, y) & channels);

    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::DeleteObject(hBitmap);
    ::ReleaseDC(nullptr, hScreen);
    return picture;
}

Picture ClientPicture(HWND hWnd, const RECT& part, const DDPIXELFORMAT& pf)
{
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    RECT onScreen = part;
    ::OffsetRect(&onScreen, origin.x, origin.y);
    return ScreenPicture(onScreen, pf);
}
