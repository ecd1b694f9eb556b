#include "velmora.h"

#include "ringpattern.h"
#include "systemcache.h"
#include "velmoradlg.h"

CVelmoraApp::CVelmoraApp() = default;

CVelmoraApp::~CVelmoraApp() = default;

// Called once at start-up: the main dialog is the whole program.
BOOL CVelmoraApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    // The frames weigh their size against the cache that the system
    // describes, which is surer than the processor's word under a hypervisor.
    SetRingCacheBytes(SystemCacheBytes());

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
