#include "velmoradlg.h"

#include "aboutdlg.h"
#include "cstring.h"
#include "menu.h"
#include "paintdc.h"
#include "resource.h"
#include "ringpattern.h"
#include "surfacelock.h"
#include "winapp.h"

namespace {

const int8_t kInitialRingShift = 17;

} // namespace

BEGIN_MESSAGE_MAP(CVelmoraDlg, CDirectXDialog)
    ON_WM_PAINT(&CVelmoraDlg::OnPaint)
    ON_WM_SYSCOMMAND(&CVelmoraDlg::OnSysCommand)
    ON_WM_QUERYDRAGICON(&CVelmoraDlg::OnQueryDragIcon)
    ON_WM_MOUSEWHEEL(&CVelmoraDlg::OnMouseWheel)
    ON_WM_CONTEXTMENU(&CVelmoraDlg::OnContextMenu)
    ON_COMMAND(ID_HELP, &CVelmoraDlg::OnHelp)
END_MESSAGE_MAP()

CVelmoraDlg::CVelmoraDlg(CWnd* pParent)
    : CDirectXDialog(IDD_VELMORA_DIALOG, pParent),
      m_pTextSurface(nullptr),
      m_hIcon(nullptr),
      m_nRingShift(kInitialRingShift)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

// The text surface is gone already: FreeDirectDraw ran on WM_DESTROY.
CVelmoraDlg::~CVelmoraDlg() = default;

void CVelmoraDlg::DoDataExchange(CDataExchange* pDX)
{
    CDirectXDialog::DoDataExchange(pDX);
}

// Called once when the dialog window has been created.
BOOL CVelmoraDlg::OnInitDialog()
{
    CDirectXDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR, 0);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // The dialog opens even when DirectDraw could not be set up.
    return TRUE;
}

HRESULT CVelmoraDlg::InitDirectDraw()
{
    // A new size or display changes what each kind of the rings' stores costs.
    LookAgainAtRingStores();
    const HRESULT hrScreen = CDirectXDialog::InitDirectDraw();
    // A screen that did not open has no use for a text surface, and its
    // failure has been noted.
    if (!m_Screen.IsOpen())
        return hrScreen;

    // The surface holds the widest text that the frame time can give.
    const HRESULT hr = m_Screen.NewTextSurface(&m_pTextSurface, nullptr, kWidestFrameTime,
                                               kFrameTextBackground, kFrameTextForeground);
    if (FAILED(hr)) {
        ReportSetUpFailure("Failed creating Text Surface");
        return hr;
    }
    return S_OK;
}

void CVelmoraDlg::FreeDirectDraw()
{
    CDirectXDialog::FreeDirectDraw();
    delete m_pTextSurface;
    m_pTextSurface = nullptr;
}

void CVelmoraDlg::Render()
{
    RECT rc;
    GetClientRect(&rc);
    const int32_t width = rc.right - rc.left;
    const int32_t height = rc.bottom - rc.top;

    // The time shown covers the pixel work: fill, lock, rings and unlock.
    const DWORD t0 = GetTickCount();
    m_Screen.FillBackBuffer(0);
    {
        CSurfaceLock lock(this);
        if (SUCCEEDED(lock.m_hr))
            DrawRingPattern(m_Layout, width, height, m_nRingShift);
    }
    const DWORD elapsed = GetTickCount() - t0;

    char text[128];
    FormatFrameTime(elapsed, text, sizeof text);
    if (m_pTextSurface) {
        m_pTextSurface->PrintText(nullptr, text, 0, 0, kFrameTextBackground, kFrameTextForeground);
        m_Screen.DrawSurfaceAt(kFrameTextX, kFrameTextY, m_pTextSurface, nullptr);
    }

    Default();
}

// Called after each frame drawn once and presented: the rings' stores are
// chosen by what the frames cost.
void CVelmoraDlg::OnFramePresented(double dSeconds)
{
    RingFrameTook(dSeconds);
}

// Called when the window needs painting; a minimised window shows its icon.
void CVelmoraDlg::OnPaint()
{
    if (!IsIconic()) {
        CDirectXDialog::OnPaint();
        return;
    }

    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT rc;
    GetClientRect(&rc);
    const int x = (rc.right - rc.left - cxIcon + 1) / 2;
    const int y = (rc.bottom - rc.top - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

// Called for a command of the system menu.
void CVelmoraDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The platform keeps the low four bits of a system command for itself.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        OnHelp();
    else
        CDirectXDialog::OnSysCommand(nID, lParam);
}

// Called for the help command, which F1 gives, and for the About entry: the
// program carries no help file, and its About box is what it has to tell.
void CVelmoraDlg::OnHelp()
{
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

// Called when the user drags the minimised window.
HCURSOR CVelmoraDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

// Called for each wheel message: one step of the ring shift, whatever the delta.
BOOL CVelmoraDlg::OnMouseWheel(UINT nFlags, short zDelta, POINT pt)
{
    const int32_t step = zDelta > 0 ? 1 : -1;
    m_nRingShift = static_cast<int8_t>((int32_t(m_nRingShift) + step) & 31);
    UpdateFrame();
    return CDirectXDialog::OnMouseWheel(nFlags, zDelta, pt);
}

// Called for a right-click, Shift+F10 or the menu key. The system menu shows
// at the pointer, or at the client area's top-left corner when the keyboard
// asked; it is the way to the About entry where a window manager draws the
// caption and takes Alt+Space for its own menu. A chosen entry does what it
// does from the caption.
void CVelmoraDlg::OnContextMenu(HWND /*hWnd*/, POINT pos)
{
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (!pSysMenu)
        return;
    if (pos.x == -1 && pos.y == -1) {
        pos = POINT{0, 0};
        ClientToScreen(&pos);
    }
    const UINT nID = static_cast<UINT>(
        pSysMenu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, pos.x, pos.y, m_hWnd));
    if (nID)
        SendMessage(WM_SYSCOMMAND, nID, MAKELPARAM(pos.x, pos.y));
}
