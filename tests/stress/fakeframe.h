#pragma once
#include <windows.h>

#include <string>

class CStressDlg;
class FakeBitmap;

// Where the main dialog copies its text surface onto the back buffer.
RECT TextRectOf(const FakeBitmap& text);

// Compares what the fake display shows of the dialog's client area with the
// rings for the client size and the dialog's shift, with the text surface's
// pixels over them where the dialog copies its timing text. Empty when they
// match, else what differs.
std::string DisplayDifferences(const CStressDlg& dlg);
