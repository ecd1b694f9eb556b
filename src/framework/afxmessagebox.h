#pragma once
#include <windows.h>

// The application's message box: modal to the active window (or the main
// window), captioned with the executable's name. Returns the button pressed.
// The program has no help content, so nIDHelp is not used.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
