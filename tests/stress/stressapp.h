#pragma once
#include "winapp.h"

// The stress executables' application object: the dialogs load their icon
// through it, and a dialog run modally becomes its main window.
class CStressApp : public CWinApp {
public:
    CStressApp();
};

extern CStressApp theApp;
