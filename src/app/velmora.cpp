#include "velmora.h"

#include "aboutdlg.h"
#include "ringpattern.h"
#include "systemcache.h"
#include "velmoradlg.h"

BEGIN_MESSAGE_MAP(CVelmoraApp, CWinApp)
    ON_COMMAND(ID_HELP, &CVelmoraApp::OnHelp)
END_MESSAGE_MAP()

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

// Called for the help command, which F1 gives: the program carries no help
// file, and its About box is what it has to tell.
void CVelmoraApp::OnHelp()
{
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

// The one application object.
CVelmoraApp theApp;
