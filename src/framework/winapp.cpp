#include "winapp.h"

namespace {

CWinApp* g_pApp = nullptr;

} // namespace

CWinApp::CWinApp()
    : m_pMainWnd(nullptr)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg = {};
    BOOL bResult;
    while ((bResult = ::GetMessageW(&msg, nullptr, 0, 0)) != 0 && bResult != -1) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return bResult == -1 ? -1 : static_cast<int>(msg.wParam);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return static_cast<HICON>(::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(nIDResource),
                                           IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                                           ::GetSystemMetrics(SM_CYICON), LR_SHARED));
}

// The platform draws dialog controls in 3-D itself.
BOOL CWinApp::Enable3dControls()
{
    return TRUE;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

// The framework is linked into the executable, whose module holds the resources.
HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandleW(nullptr);
}

// The program hosts no embedded controls, so there is nothing to enable.
void AfxEnableControlContainer()
{
}
