#pragma once
#include <windows.h>

#include "clientsize.h"

// What a user or the system does to the main window, each done synchronously:
// when the call returns, the window has handled it.

// Invalidates the whole client area and has it painted now.
void Repaint(HWND hWnd);
// Sends one wheel message with the given delta, the cursor at the client's
// centre. (A user's wheel, through the input queue, is userinput.h's TurnWheelAt.)
void SendWheel(HWND hWnd, short zDelta);
// A system command, as the system menu or the frame's buttons send it.
void SystemCommand(HWND hWnd, UINT nID);
// The visible dialog of this thread that hOwner owns (the About box), or null.
HWND FindOwnedDialog(HWND hOwner);
