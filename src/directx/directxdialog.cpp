#include "directxdialog.h"

#include "afxmessagebox.h"

namespace {

// Seconds by the high-resolution counter, which unlike GetTickCount's
// milliseconds can tell one frame's time from another's.
double CounterSeconds()
{
    LARGE_INTEGER frequency, counter;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) / double(frequency.QuadPart);
}

struct MonitorPart {
    RECT rcClientOnScreen;
    HRGN hRgn;  // in client coordinates
};

BOOL CALLBACK AddMonitorPart(HMONITOR /*hMonitor*/, HDC /*hdc*/, LPRECT lprcMonitor, LPARAM lParam)
{
    MonitorPart& part = *reinterpret_cast<MonitorPart*>(lParam);
    RECT rc;
    if (IntersectRect(&rc, lprcMonitor, &part.rcClientOnScreen)) {
        OffsetRect(&rc, -part.rcClientOnScreen.left, -part.rcClientOnScreen.top);
        HRGN hRect = CreateRectRgnIndirect(&rc);
        CombineRgn(part.hRgn, part.hRgn, hRect, RGN_OR);
        DeleteObject(hRect);
    }
    return TRUE;
}

// The part of a client area that lies on the monitors, in client coordinates.
HRGN PartOnMonitors(const RECT& rcClientOnScreen)
{
    MonitorPart part = { rcClientOnScreen, CreateRectRgn(0, 0, 0, 0) };
    EnumDisplayMonitors(nullptr, &rcClientOnScreen, &AddMonitorPart, reinterpret_cast<LPARAM>(&part));
    return part.hRgn;
}

} // namespace

BEGIN_MESSAGE_MAP(CDirectXDialog, CDialog)
    ON_WM_ERASEBKGND(&CDirectXDialog::OnEraseBkgnd)
    ON_WM_PAINT(&CDirectXDialog::OnPaint)
    ON_WM_SIZE(&CDirectXDialog::OnSize)
    ON_WM_DESTROY(&CDirectXDialog::OnDestroy)
    ON_WM_MOVE(&CDirectXDialog::OnMove)
    ON_WM_DISPLAYCHANGE(&CDirectXDialog::OnDisplayChange)
END_MESSAGE_MAP()

CDirectXDialog::CDirectXDialog(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_pWorkSurface(nullptr), m_SetUp(SetUp::kNotYet),
      m_pszFailure(nullptr)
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

// Runs the set-up, once more when the window changed meanwhile (see SetUp),
// and then tells the user of the first failure of its last run.
HRESULT CDirectXDialog::SetUpDirectDraw()
{
    m_SetUp = SetUp::kRunning;
    m_pszFailure = nullptr;
    HRESULT hr = InitDirectDraw();
    if (m_SetUp == SetUp::kRunAgain) {
        m_SetUp = SetUp::kRunning;
        m_pszFailure = nullptr;
        FreeDirectDraw();
        hr = InitDirectDraw();
    }
    m_SetUp = SetUp::kIdle;
    if (m_pszFailure)
        AfxMessageBox(m_pszFailure, MB_OK, 0);
    return hr;
}

bool CDirectXDialog::IsSettingUp() const
{
    return m_SetUp == SetUp::kRunning || m_SetUp == SetUp::kRunAgain;
}

void CDirectXDialog::SetUpAnew()
{
    if (m_SetUp != SetUp::kNotYet && SetUpNowOrAfterTheRunningOne())
        UpdateFrame();
}

bool CDirectXDialog::SetUpNowOrAfterTheRunningOne()
{
    if (IsSettingUp()) {
        m_SetUp = SetUp::kRunAgain;
        return false;
    }
    FreeDirectDraw();
    SetUpDirectDraw();
    return true;
}

void CDirectXDialog::ReportSetUpFailure(const char* pszText)
{
    if (!IsSettingUp())
        AfxMessageBox(pszText, MB_OK, 0);
    else if (!m_pszFailure)
        m_pszFailure = pszText;
}

void CDirectXDialog::FreeDirectDraw()
{
    delete m_pWorkSurface;
    m_pWorkSurface = nullptr;
}

void CDirectXDialog::UpdateFrame()
{
    if (!m_Screen.IsOpen())
        return;

    // After a display-mode change every surface has to be made anew; while a
    // set-up is making them, that is left to it.
    if (m_Screen.DirectDrawObject()->TestCooperativeLevel() == DDERR_WRONGMODE) {
        if (!SetUpNowOrAfterTheRunningOne() || !m_Screen.IsOpen())
            return;
    }

    const double start = CounterSeconds();
    Render();
    // A frame lost at the present is drawn and presented once more; a second
    // loss waits for the next frame. Only a frame drawn once is timed.
    if (m_Screen.ShowBackBuffer() == DDERR_SURFACELOST) {
        RestoreSurfaces();
        Render();
        m_Screen.ShowBackBuffer();
        return;
    }
    OnFramePresented(CounterSeconds() - start);
}

void CDirectXDialog::OnFramePresented(double /*dSeconds*/)
{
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
    SetUpAnew();
    m_Screen.RefreshWindowRect();
}

// Called when the display's mode has changed, its size or its depth. Not
// every platform answers a windowed program's TestCooperativeLevel with
// DDERR_WRONGMODE, but every one tells each top-level window.
void CDirectXDialog::OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen)
{
    CDialog::OnDisplayChange(nImageDepth, cxScreen, cyScreen);
    SetUpAnew();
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
    const RECT rcBefore = m_Screen.ClientRectOnScreen();
    m_Screen.RefreshWindowRect();
    if (m_Screen.IsOpen())
        PaintWhatCameIntoView(rcBefore, m_Screen.ClientRectOnScreen());
}

// Not every platform repaints a window drawn through DirectDraw where a move
// brings it back onto the monitors (Wine's virtual desktop does not): the
// part that came into view is painted, and only when there is one.
void CDirectXDialog::PaintWhatCameIntoView(const RECT& rcBefore, const RECT& rcAfter)
{
    HRGN hBefore = PartOnMonitors(rcBefore);
    HRGN hCame = PartOnMonitors(rcAfter);
    if (CombineRgn(hCame, hCame, hBefore, RGN_DIFF) != NULLREGION)
        InvalidateRgn(GetSafeHwnd(), hCame, FALSE);
    DeleteObject(hCame);
    DeleteObject(hBefore);
}
