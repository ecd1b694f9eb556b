#pragma once
#include <windows.h>

#include <string>

#include "expectedframe.h"

// How what the fake display shows under the window's client area differs
// from the expected frame: empty when it shows it, pixel for pixel.
std::string PresentedDifferences(HWND hWnd, const ExpectedFrame& expected);
