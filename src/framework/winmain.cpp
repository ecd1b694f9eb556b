#include <windows.h>

#include "afxassertreport.h"
#include "winapp.h"

// The entry routine: runs the one application object. The command line is not read.
int WINAPI WinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/,
                   int /*nCmdShow*/)
{
    AfxInstallAssertReport();
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->InitInstance())
        return 0;
    return pApp->Run();
}
