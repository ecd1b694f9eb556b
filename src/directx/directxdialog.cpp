#include "directxdialog.h"

#include "afxmessagebox.h"

BEGIN_MESSAGE_MAP(CDirectXDialog, CDialog)
    ON_WM_ERASEBKGND(&CDirectXDialog::OnEraseBkgnd)
    ON_WM_PAINT(&CDirectXDialog::OnPaint)
    ON_WM_SIZE(&CDirectXDialog::OnSize)
    ON_WM_DESTROY(&CDirectXDialog::OnDestroy)
    ON_WM_MOVE(&CDirectXDialog::OnMove)
END_MESSAGE_MAP()

CDirectXDialog::CDirectXDialog(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_pWorkSurface(nullptr), m_SetUp{false, false, false}
{
}

// The work surface is gone already: FreeDirectDraw ran on WM_DESTROY.
CDirectXDialog::~CDirectXDialog() = default;

// Called once when the dialog window has been created.
BOOL CDirectXDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    return SUCCEEDED(SetUpDirectDraw()) ? TRUE : FALSE;
}

HRESULT CDirectXDialog::RestoreSurfaces()
{
    return m_Screen.DirectDrawObject()->RestoreAllSurfaces();
}

HRESULT CDirectXDialog::InitDirectDraw()
{
    RECT rc;
    GetClientRect(&rc);
    const LONG width = rc.right - rc.left;
    const LONG height = rc.bottom - rc.top;
    // A minimised window has no client height: keep what exists.
    if (height <= 0)
        return S_OK;

    HRESULT hr = m_Screen.OpenWindowed(GetSafeHwnd(), width, height);
    if (FAILED(hr)) {
        ReportSetUpFailure("Failed initializing DirectDraw");
        return hr;
    }
    hr = m_Screen.NewSurface(&m_pWorkSurface, width, height);
    if (FAILED(hr)) {
        ReportSetUpFailure("Failed creating DirectDraw Surface");
        return hr;
    }
    return S_OK;
}

// Opening the screen fits the window to the client size it was given. When
// the system holds the window to other bounds (its smallest or largest
// tracking size), the window takes another size while the set-up runs; set
// up again from inside, the set-up would lose the screen it is building. So
// the size message only marks the set-up, which runs once more at the size
// the window took, and so does a display-mode change that a frame painted
// under a failure box notices. A set-up that failed does not run again: the
// user has been told once, and the next size message tries anew.
HRESULT CDirectXDialog::SetUpDirectDraw()
{
    m_SetUp = {true, false, false};
    HRESULT hr = InitDirectDraw();
    if (m_SetUp.bAgain && !m_SetUp.bFailed) {
        FreeDirectDraw();
        hr = InitDirectDraw();
    }
    m_SetUp.bRunning = false;
    return hr;
}

void CDirectXDialog::ReportSetUpFailure(const char* pszText)
{
    m_SetUp.bFailed = true;
    AfxMessageBox(pszText, MB_OK, 0);
}

void CDirectXDialog::FreeDirectDraw()
{
    delete m_pWorkSurface;
    m_pWorkSurface = nullptr;
}

void CDirectXDialog::UpdateFrame()
{
    IDirectDraw7* pDirectDraw = m_Screen.DirectDrawObject();
    if (!pDirectDraw)
        return;

    // After a display-mode change every surface has to be made anew; while a
    // set-up is making them, that is left to it.
    if (pDirectDraw->TestCooperativeLevel() == DDERR_WRONGMODE) {
        if (m_SetUp.bRunning) {
            m_SetUp.bAgain = true;
            return;
        }
        FreeDirectDraw();
        SetUpDirectDraw();
    }
    if (!m_Screen.BackBuffer())
        return;

    Render();
    if (m_Screen.ShowBackBuffer() == DDERR_SURFACELOST) {
        RestoreSurfaces();
        Render();
    }
}

HRESULT CDirectXDialog::LockSurface()
{
    IDirectDrawSurface7* pBackBuffer = m_Screen.BackBuffer();
    if (!pBackBuffer)
        return E_POINTER;

    m_Layout.sDesc.dwSize = sizeof(DDSURFACEDESC2);
    const HRESULT hr = pBackBuffer->Lock(nullptr, &m_Layout.sDesc, DDLOCK_WAIT, nullptr);
    if (FAILED(hr))
        return hr;
    m_Layout.DeriveLayout();
    return S_OK;
}

void CDirectXDialog::UnlockSurface()
{
    if (IDirectDrawSurface7* pBackBuffer = m_Screen.BackBuffer())
        pBackBuffer->Unlock(nullptr);
}

// Called when the background is to be erased: DirectDraw covers all of it.
BOOL CDirectXDialog::OnEraseBkgnd(HDC /*hDC*/)
{
    return FALSE;
}

// Called when the window needs painting.
void CDirectXDialog::OnPaint()
{
    if (!IsIconic())
        UpdateFrame();
    Default();
}

// Called after the window's size has changed.
void CDirectXDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_SetUp.bRunning) {
        // The set-up's own window changes brought this; it sets up again once done.
        m_SetUp.bAgain = true;
    } else if (m_Screen.DirectDrawObject()) {
        FreeDirectDraw();
        SetUpDirectDraw();
        UpdateFrame();
    }
    m_Screen.RefreshWindowRect();
}

// Called when the window is being destroyed.
void CDirectXDialog::OnDestroy()
{
    CDialog::OnDestroy();
    FreeDirectDraw();
}

// Called after the window has moved.
void CDirectXDialog::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    m_Screen.RefreshWindowRect();
}
