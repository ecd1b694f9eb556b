#pragma once
#include <windows.h>

#include <string>

// What any program may read of any window, with the platform alone.

std::wstring WindowText(HWND hWnd);
std::wstring ClassName(HWND hWnd);

// A message box of this process: a dialog window (class "#32770") that the
// platform runs itself, its dialog procedure not in this executable, as no
// dialog of the program's or of a test's is.
bool IsMessageBox(HWND hWnd);

// The text that a message box shows.
std::wstring MessageBoxText(HWND hBox);
