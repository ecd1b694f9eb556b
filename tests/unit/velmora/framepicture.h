#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "fakebitmap.h"

// What a frame of the main dialog should look like, drawn independently of
// the dialog: the ring pattern through a layout of the given format, and the
// timing text as GDI draws it onto a fresh surface.
std::unique_ptr<FakeBitmap> RingPicture(const FakePixelFormat& format, SIZE size, int8_t shift);
std::unique_ptr<FakeBitmap> BlackPicture(const FakePixelFormat& format, SIZE size);
// The text surface after a frame printed the text: black, with the text
// from its top-left corner.
std::unique_ptr<FakeBitmap> TextPicture(const FakePixelFormat& format, SIZE size, const char* pszText);

// Compares the pixels from origin on with background, and with text at
// (20, 20) over it when there is one. Empty when they agree; otherwise the
// number of differing pixels and the first of them.
std::string FrameDifferences(const FakeBitmap& actual, POINT origin, const FakeBitmap& background,
                             const FakeBitmap* pText);
