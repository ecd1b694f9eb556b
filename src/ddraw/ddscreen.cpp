#include "ddscreen.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ddsurface.h"

static_assert(sizeof(DDSURFACEDESC2) == 124, "DirectDraw expects a 124-byte DDSURFACEDESC2");
static_assert(sizeof(DDBLTFX) == 100, "DirectDraw expects a 100-byte DDBLTFX");

namespace {

// A zero-filled surface description with the given flags and capabilities.
DDSURFACEDESC2 SurfaceDesc(DWORD dwFlags, DWORD dwCaps)
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    desc.dwFlags = dwFlags;
    desc.ddsCaps.dwCaps = dwCaps;
    return desc;
}

// An off-screen plain surface of the given size in the display's pixel format.
DDSURFACEDESC2 OffscreenDesc(DWORD dwWidth, DWORD dwHeight)
{
    DDSURFACEDESC2 desc = SurfaceDesc(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH, DDSCAPS_OFFSCREENPLAIN);
    desc.dwWidth = dwWidth;
    desc.dwHeight = dwHeight;
    return desc;
}

// Makes a CDDSurface from the description and hands it to the caller. On
// failure nothing is left behind and the caller's pointer is null.
HRESULT NewSurfaceFromDesc(IDirectDraw7* pDirectDraw, CDDSurface** ppSurface, DDSURFACEDESC2& desc)
{
    *ppSurface = new (std::nothrow) CDDSurface;
    if (!*ppSurface)
        return E_OUTOFMEMORY;

    HRESULT hr = (*ppSurface)->CreateFromDesc(pDirectDraw, &desc);
    if (FAILED(hr)) {
        delete *ppSurface;
        *ppSurface = nullptr;
    }
    return hr;
}

// A surface may get its memory only when it is first used (Wine's does), and
// a fill into one whose memory cannot be had then faults inside the platform
// on every frame. A lock makes the memory now, or says that it cannot be had.
HRESULT TouchMemory(IDirectDrawSurface7* pSurface)
{
    DDSURFACEDESC2 desc = SurfaceDesc(0, 0);
    const HRESULT hr = pSurface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr);
    if (FAILED(hr))
        return hr;
    pSurface->Unlock(nullptr);
    return desc.lpSurface ? S_OK : E_OUTOFMEMORY;
}

// Measures the text in the device context of a small surface made for it.
HRESULT MeasureOnASurface(IDirectDraw7* pDirectDraw, HFONT hFont, const char* pszText, SIZE* pSize)
{
    CDDSurface probe;
    DDSURFACEDESC2 desc = OffscreenDesc(1, 1);
    HRESULT hr = probe.CreateFromDesc(pDirectDraw, &desc);
    return FAILED(hr) ? hr : probe.MeasureText(hFont, pszText, pSize);
}

// The bounding rectangle of all monitors, in screen coordinates; on one
// monitor, the primary one.
RECT VirtualScreen()
{
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    RECT rc;
    SetRect(&rc, x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    return rc;
}

bool Contains(const RECT& rcOuter, const RECT& rcInner)
{
    RECT rcUnion;
    UnionRect(&rcUnion, &rcOuter, &rcInner);
    return EqualRect(&rcUnion, &rcOuter) != FALSE;
}

// Gives the window a resizable caption frame with a minimise box.
void SetFrameStyle(HWND hWnd)
{
    LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    style &= ~WS_POPUP;
    style |= WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;
    SetWindowLongA(hWnd, GWL_STYLE, style);
}

// Sizes the window so that its client area is exactly dwWidth x dwHeight.
void SetClientSize(HWND hWnd, DWORD dwWidth, DWORD dwHeight)
{
    RECT rc;
    SetRect(&rc, 0, 0, static_cast<int>(dwWidth), static_cast<int>(dwHeight));
    DWORD dwExStyle = GetWindowLongA(hWnd, GWL_EXSTYLE);
    BOOL bMenu = GetMenu(hWnd) ? TRUE : FALSE;
    DWORD dwStyle = GetWindowLongA(hWnd, GWL_STYLE);
    AdjustWindowRectEx(&rc, dwStyle, bMenu, dwExStyle);
    SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Brings the window's top-left corner inside the work area.
void MoveIntoWorkArea(HWND hWnd)
{
    // Without the work area or the window's place there is nothing to go by:
    // the window stays where it is.
    RECT rcWork;
    RECT rcWindow;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0) || !GetWindowRect(hWnd, &rcWindow))
        return;
    // Only the caption and the left frame matter for reaching the window; an
    // overhang on the right or at the bottom is left alone.
    if (rcWindow.left < rcWork.left)
        rcWindow.left = rcWork.left;
    if (rcWindow.top < rcWork.top)
        rcWindow.top = rcWork.top;
    SetWindowPos(hWnd, nullptr, rcWindow.left, rcWindow.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives the window a resizable caption frame whose client area is exactly
// dwWidth x dwHeight, and brings its top-left corner inside the work area.
void FitWindow(HWND hWnd, DWORD dwWidth, DWORD dwHeight)
{
    SetFrameStyle(hWnd);
    // The system places a maximised window with its borders just past the
    // work area's edges, so that its client area fills the screen. Fitted,
    // it would show its borders and hang its picture off the far edges.
    const bool bMaximised = IsZoomed(hWnd) != FALSE;
    if (!bMaximised)
        SetClientSize(hWnd, dwWidth, dwHeight);
    SetWindowPos(hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    if (!bMaximised)
        MoveIntoWorkArea(hWnd);
}

} // namespace

CDDScreen::CDDScreen()
    : m_pDirectDraw(nullptr), m_pPrimarySurface(nullptr), m_pBackSurface(nullptr),
      m_dwBackWidth(0), m_dwBackHeight(0), m_hTargetWnd(nullptr), m_rcClientOnScreen{0, 0, 0, 0}, m_rcPrimary{0, 0, 0, 0},
      m_rcPresentBounds{0, 0, 0, 0}, m_bOpen(false)
{
}

CDDScreen::~CDDScreen()
{
    ReleaseAll();
}

HRESULT CDDScreen::ReleaseAll()
{
    m_bOpen = false;
    if (m_pBackSurface) {
        m_pBackSurface->Release();
        m_pBackSurface = nullptr;
    }
    m_dwBackWidth = 0;
    m_dwBackHeight = 0;
    if (m_pPrimarySurface) {
        m_pPrimarySurface->Release();
        m_pPrimarySurface = nullptr;
    }
    if (m_pDirectDraw) {
        // A window that is gone takes no call: by now its handle may name
        // another window.
        if (!m_hTargetWnd || ::IsWindow(m_hTargetWnd))
            m_pDirectDraw->SetCooperativeLevel(m_hTargetWnd, DDSCL_NORMAL);
        m_pDirectDraw->Release();
        m_pDirectDraw = nullptr;
    }
    return S_OK;
}

HRESULT CDDScreen::OpenWindowed(HWND hWnd, DWORD dwWidth, DWORD dwHeight)
{
    // Whatever a failed step leaves created stays held until the next opening
    // or the destructor releases it.
    ReleaseAll();

    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&m_pDirectDraw),
                                  IID_IDirectDraw7, nullptr)))
        return E_FAIL;
    if (FAILED(m_pDirectDraw->SetCooperativeLevel(hWnd, DDSCL_NORMAL)))
        return E_FAIL;

    FitWindow(hWnd, dwWidth, dwHeight);

    DDSURFACEDESC2 desc = SurfaceDesc(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    if (FAILED(m_pDirectDraw->CreateSurface(&desc, &m_pPrimarySurface, nullptr)))
        return E_FAIL;
    if (FAILED(m_pPrimarySurface->GetSurfaceDesc(&desc)))
        return E_FAIL;
    SetRect(&m_rcPrimary, 0, 0, static_cast<int>(desc.dwWidth), static_cast<int>(desc.dwHeight));
    m_rcPresentBounds = VirtualScreen();

    // No pixel format: the back buffer takes the display's.
    desc = SurfaceDesc(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH,
                       DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE);
    desc.dwWidth = dwWidth;
    desc.dwHeight = dwHeight;
    if (FAILED(m_pDirectDraw->CreateSurface(&desc, &m_pBackSurface, nullptr)))
        return E_FAIL;
    if (FAILED(TouchMemory(m_pBackSurface)))
        return E_FAIL;
    m_dwBackWidth = dwWidth;
    m_dwBackHeight = dwHeight;

    IDirectDrawClipper* pClipper = nullptr;
    if (FAILED(m_pDirectDraw->CreateClipper(0, &pClipper, nullptr)))
        return E_FAIL;
    HRESULT hr = pClipper->SetHWnd(0, hWnd);
    if (SUCCEEDED(hr))
        hr = m_pPrimarySurface->SetClipper(pClipper);
    // Once attached, the primary surface holds the clipper.
    pClipper->Release();
    if (FAILED(hr))
        return E_FAIL;

    m_hTargetWnd = hWnd;
    RefreshWindowRect();
    m_bOpen = true;
    return S_OK;
}

HRESULT CDDScreen::NewSurface(CDDSurface** ppSurface, DWORD dwWidth, DWORD dwHeight)
{
    if (!m_pDirectDraw)
        return E_POINTER;
    if (!ppSurface)
        return E_INVALIDARG;

    DDSURFACEDESC2 desc = OffscreenDesc(dwWidth, dwHeight);
    return NewSurfaceFromDesc(m_pDirectDraw, ppSurface, desc);
}

HRESULT CDDScreen::NewTextSurface(CDDSurface** ppSurface, HFONT hFont, const char* pszText,
                                  COLORREF crBackground, COLORREF crForeground)
{
    if (!m_pDirectDraw || !pszText || !ppSurface)
        return E_INVALIDARG;
    *ppSurface = nullptr;

    // The surface is as large as the text where it is printed: in a surface's
    // device context, whose default font need not be the screen's.
    SIZE extent = {0, 0};
    HRESULT hr = MeasureOnASurface(m_pDirectDraw, hFont, pszText, &extent);
    if (FAILED(hr))
        return hr;

    DDSURFACEDESC2 desc = OffscreenDesc(static_cast<DWORD>(extent.cx), static_cast<DWORD>(extent.cy));
    hr = NewSurfaceFromDesc(m_pDirectDraw, ppSurface, desc);
    if (FAILED(hr))
        return hr;

    // A drawing failure still hands the surface to the caller.
    return (*ppSurface)->PrintText(hFont, pszText, 0, 0, crBackground, crForeground);
}

HRESULT CDDScreen::ShowBackBuffer()
{
    if (!m_bOpen)
        return E_POINTER;

    // The primary surface of the null device spans every monitor, so a window
    // anywhere on them gets its whole frame; of a window partly off them only
    // the part on them is copied, 1:1 from the same place in the back buffer.
    // A window wholly off them, or minimised, has nothing to show.
    RECT rcDest;
    if (!IntersectRect(&rcDest, &m_rcClientOnScreen, &m_rcPresentBounds))
        return DD_OK;
    HRESULT hr = BltToPrimary(rcDest);

    // Some platforms refuse a destination past the primary surface's own
    // bounds, clipper or not. They get what lies on the primary surface, this
    // frame and every later one, so that no frame pays a failing call again.
    if (hr == DDERR_INVALIDRECT && !Contains(m_rcPrimary, rcDest)) {
        m_rcPresentBounds = m_rcPrimary;
        if (!IntersectRect(&rcDest, &m_rcClientOnScreen, &m_rcPresentBounds))
            return DD_OK;
        hr = BltToPrimary(rcDest);
    }
    return hr;
}

// Copies the part of the back buffer that belongs at rcDest, a part of the
// client area on the screen, waiting while the blitter is busy.
HRESULT CDDScreen::BltToPrimary(const RECT& rcDest)
{
    RECT rcTarget = rcDest;
    RECT rcSource = rcDest;
    OffsetRect(&rcSource, -m_rcClientOnScreen.left, -m_rcClientOnScreen.top);
    RECT* pSourceRect = EqualRect(&rcDest, &m_rcClientOnScreen) ? nullptr : &rcSource;

    HRESULT hr;
    do {
        hr = m_pPrimarySurface->Blt(&rcTarget, m_pBackSurface, pSourceRect, DDBLT_WAIT, nullptr);
        // Redrawing the lost content is the caller's task.
        if (hr == DDERR_SURFACELOST) {
            m_pPrimarySurface->Restore();
            m_pBackSurface->Restore();
        }
    } while (hr == DDERR_WASSTILLDRAWING);
    return hr;
}

HRESULT CDDScreen::DrawSurfaceAt(DWORD x, DWORD y, CDDSurface* pSurface, RECT* pSrcRect)
{
    if (!pSurface)
        return E_INVALIDARG;
    if (!m_pBackSurface)
        return E_POINTER;

    // A fast blit never clips: one that reaches past the back buffer is
    // refused whole, and nothing of the surface would show. It gets the part
    // that fits instead. A surface whose size was never read counts as 0 x 0
    // and goes whole, as asked.
    if (x >= m_dwBackWidth || y >= m_dwBackHeight)
        return DD_OK;
    const DDSURFACEDESC2& desc = pSurface->Desc();
    RECT rcPart = pSrcRect ? *pSrcRect : RECT{0, 0, LONG(desc.dwWidth), LONG(desc.dwHeight)};
    const LONG nRight = std::min<LONG>(rcPart.right, rcPart.left + LONG(m_dwBackWidth - x));
    const LONG nBottom = std::min<LONG>(rcPart.bottom, rcPart.top + LONG(m_dwBackHeight - y));
    if (nRight == rcPart.right && nBottom == rcPart.bottom)
        return DrawSurfaceAt(x, y, pSurface->SurfaceInterface(), pSrcRect, DDBLTFAST_NOCOLORKEY);
    rcPart.right = nRight;
    rcPart.bottom = nBottom;
    return DrawSurfaceAt(x, y, pSurface->SurfaceInterface(), &rcPart, DDBLTFAST_NOCOLORKEY);
}

HRESULT CDDScreen::DrawSurfaceAt(DWORD x, DWORD y, IDirectDrawSurface7* pSurface, RECT* pSrcRect,
                                 DWORD dwFlags)
{
    if (!m_pBackSurface)
        return E_POINTER;
    return m_pBackSurface->BltFast(x, y, pSurface, pSrcRect, dwFlags);
}

HRESULT CDDScreen::FillBackBuffer(DWORD dwColour)
{
    if (!m_pBackSurface)
        return E_POINTER;

    DDBLTFX fx;
    std::memset(&fx, 0, sizeof(fx));
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwColour;
    return m_pBackSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx);
}

HRESULT CDDScreen::RefreshWindowRect()
{
    if (!m_hTargetWnd)
        return S_OK;

    GetClientRect(m_hTargetWnd, &m_rcClientOnScreen);
    ClientToScreen(m_hTargetWnd, reinterpret_cast<POINT*>(&m_rcClientOnScreen.left));
    ClientToScreen(m_hTargetWnd, reinterpret_cast<POINT*>(&m_rcClientOnScreen.right));
    return S_OK;
}
