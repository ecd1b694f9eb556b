#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "pixelview.h"

class CStressDlg;
class FakeBitmap;

// Reading the fake DirectDraw's pixels straight from its bitmaps: asking the
// surfaces would add calls to the log.
PixelView ViewOf(const FakeBitmap& bitmap);
// The description a lock of the surface gives.
DDSURFACEDESC2 DescOf(const FakeBitmap& bitmap);
// Where the main dialog copies its text surface onto the back buffer.
RECT TextRectOf(const FakeBitmap& text);

// Compares what the fake display shows of the dialog's client area with the
// rings for the client size and the dialog's shift, and the timing text with
// the text surface. Empty when both match, else what differs.
std::string DisplayDifferences(const CStressDlg& dlg);
