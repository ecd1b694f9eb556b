#include "velmora.h"

#include "velmoradlg.h"

CVelmoraApp::CVelmoraApp() = default;

CVelmoraApp::~CVelmoraApp() = default;

// Called once at start-up: the main dialog is the whole program.
BOOL CVelmoraApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();

    CVelmoraDlg dlg;
    m_pMainWnd = &dlg;
    const INT_PTR nResponse = dlg.DoModal();
    (void)nResponse; // however the dialog ended, the program ends
    m_pMainWnd = nullptr; // the dialog object goes with this scope

    // FALSE: no message loop of our own; the application ends here.
    return FALSE;
}

// The one application object.
CVelmoraApp theApp;
