#include "display.h"

#include <cstdio>
#include <cstring>

DDPIXELFORMAT DisplayPixelFormat()
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    IDirectDraw7* pDirectDraw = nullptr;
    if (SUCCEEDED(::DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&pDirectDraw), IID_IDirectDraw7, nullptr))) {
        pDirectDraw->GetDisplayMode(&desc);
        pDirectDraw->Release();
    }
    return desc.ddpfPixelFormat;
}

SIZE ScreenTextExtent(const char* text)
{
    SIZE size = {0, 0};
    HDC hScreen = ::GetDC(nullptr);
    ::GetTextExtentPoint32A(hScreen, text, static_cast<int>(std::strlen(text)), &size);
    ::ReleaseDC(nullptr, hScreen);
    return size;
}

bool SaveScreenBitmap(const char* path)
{
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    const DWORD dwStride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD dwImageSize = dwStride * static_cast<DWORD>(height);

    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // bottom-up, as BMP files usually are
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = dwImageSize;

    HDC hScreen = ::GetDC(nullptr);
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hScreen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                         &pBits, nullptr, 0);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, width, height, hScreen, 0, 0, SRCCOPY);
    ::GdiFlush();

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + dwImageSize;

    bool bWritten = false;
    if (FILE* out = std::fopen(path, "wb")) {
        bWritten = pBits && std::fwrite(&file, sizeof file, 1, out) == 1 &&
                   std::fwrite(&header, sizeof header, 1, out) == 1 &&
                   std::fwrite(pBits, dwImageSize, 1, out) == 1;
        bWritten = std::fclose(out) == 0 && bWritten;
    }

    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::DeleteObject(hBitmap);
    ::ReleaseDC(nullptr, hScreen);
    return bWritten;
}
