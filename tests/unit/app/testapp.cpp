#include "winapp.h"

// The application object that the dialogs load their icon through.
CWinApp theApp;
