#pragma once
#include <windows.h>

#include <string>

#include "observedvelmoradlg.h"

// Compares what the fake display shows of the dialog's client area with the
// rings for the client size and the dialog's shift, with the text surface's
// own pixels over them at the text's place. Empty when they match, else what
// differs.
std::string DisplayDifferences(const CObservedVelmoraDlg& dlg);
