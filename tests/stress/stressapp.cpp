#include "winapp.h"

// The stress executables' application object: the dialogs load their icon
// through it, and the dialog run modally is its main window.
CWinApp theApp;
