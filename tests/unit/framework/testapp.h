#pragma once
#include <windows.h>

#include "winapp.h"

// The test executable's application object: InitInstance does what a test
// asks, and the help command, which the application's table takes, is counted.
class CTestApp : public CWinApp {
public:
    CTestApp();

    // Posts WM_APP to the thread, which only a message loop takes; with
    // m_bRunLoop also WM_QUIT with m_nExitCode, and returns TRUE.
    BOOL InitInstance() override;

    BOOL m_bRunLoop;
    int m_nExitCode;
    int m_nHelpCalls;

protected:
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
