/*
 * Reads the display in two ways: its pixel format through a short-lived DirectDraw object, and its
 * picture through ScreenPicture, which is then written out as an uncompressed BMP. The pixel rows
 * are put together in memory first, then both headers and the rows go to the file in that order.
 * Neither function keeps state between calls.
 */
#include "display.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "screenpicture.h"

DDPIXELFORMAT DisplayPixelFormat()
{
    DDSURFACEDESC2 desc;
    // If DirectDraw cannot be created, the caller gets this all-zero format.
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    IDirectDraw7* pDirectDraw = nullptr;
    if (SUCCEEDED(::DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&pDirectDraw), IID_IDirectDraw7, nullptr))) {
        pDirectDraw->GetDisplayMode(&desc);
        pDirectDraw->Release();
    }
    return desc.ddpfPixelFormat;
}

bool SaveScreenBitmap(const char* path)
{
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const Picture shown = ScreenPicture(screen, Rgb888Format());
    const int width = shown.Width(), height = shown.Height();
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, rounded up to 16.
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

    // Each row blue, green, red, from the bottom row up.
    std::vector<uint8_t> image(dwImageSize, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = &image[static_cast<size_t>(height - 1 - y) * dwStride];
        for (int x = 0; x < width; ++x, p += 3) {
            const COLORREF colour = shown.Colour(x, y);
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
        }
    }

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + dwImageSize;

    FILE* out = std::fopen(path, "wb");
    if (!out)
        return false;
    // An empty image is skipped because fwrite returns 0 for a zero size, which would look like a
    // failure.
    const bool bWritten = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                          std::fwrite(&header, sizeof header, 1, out) == 1 &&
                          (image.empty() || std::fwrite(image.data(), image.size(), 1, out) == 1);
    // Closing comes first so that the file is closed even after a failed write; a failed final
    // flush also gives false.
    return std::fclose(out) == 0 && bWritten;
}
