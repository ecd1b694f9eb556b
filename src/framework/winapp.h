#pragma once
#include <windows.h>

#include "cmdtarget.h"

class CWnd;

// The command of a Help button or menu item; windows pass it to the application.
#define ID_HELP 0xE146

// The application object. Exactly one exists, as a static object; the entry
// routine finds it and calls InitInstance.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // Starts the application. FALSE ends it at once; TRUE runs the message loop.
    virtual BOOL InitInstance();
    // The message loop: returns the exit code that WM_QUIT carries.
    virtual int Run();

    // An icon resource of the executable at the standard icon size, or null.
    // The icon is shared: nobody destroys it.
    HICON LoadIcon(UINT nIDResource) const;

    BOOL Enable3dControls();

    CWnd* m_pMainWnd;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
void AfxEnableControlContainer();
