#pragma once
#include <windows.h>

#include <functional>

class CStressDlg;

// Runs dlg modally and step once inside its own modal loop, after
// OnInitDialog has returned and the window is shown. A message box that the
// initialisation shows runs a loop of its own; the step waits it out. The
// step, or input it posts, must end the dialog. Returns what DoModal returned.
// A dialog not ready for the step, or not ended after it, within seconds
// fails the test and is ended (CModalLimit).
INT_PTR RunInitialised(CStressDlg& dlg, std::function<void()> step);
