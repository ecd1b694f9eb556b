#include "stressapp.h"

CStressApp theApp;

CStressApp::CStressApp() = default;
