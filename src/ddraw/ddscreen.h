#pragma once
#include <windows.h>
#include <ddraw.h>

class CDDSurface;

// The DirectDraw screen of one window: DirectDraw object, primary surface
// clipped to the window, and a back buffer at the window's client size.
//
// The screen is open when every step of its last opening succeeded. Objects
// that a failed opening created stay held until the next opening or the
// destruction, but only an open screen presents: nothing reaches the primary
// surface of a half-made screen.
class CDDScreen {
public:
    CDDScreen();
    virtual ~CDDScreen();
    CDDScreen(const CDDScreen&) = delete;
    CDDScreen& operator=(const CDDScreen&) = delete;

    virtual HRESULT ReleaseAll();

    HRESULT OpenWindowed(HWND hWnd, DWORD dwWidth, DWORD dwHeight);
    HRESULT NewSurface(CDDSurface** ppSurface, DWORD dwWidth, DWORD dwHeight);
    HRESULT NewTextSurface(CDDSurface** ppSurface, HFONT hFont, const char* pszText,
                           COLORREF crBackground, COLORREF crForeground);
    HRESULT ShowBackBuffer();
    // Copies the surface, or the part pSrcRect of it, opaquely to (x, y) of
    // the back buffer, cut at the back buffer's right and bottom edges. Where
    // nothing fits nothing is copied; a copy that fits whole goes as asked.
    HRESULT DrawSurfaceAt(DWORD x, DWORD y, CDDSurface* pSurface, RECT* pSrcRect);
    // The fast blit itself, with the rectangle and flags as they are.
    HRESULT DrawSurfaceAt(DWORD x, DWORD y, IDirectDrawSurface7* pSurface, RECT* pSrcRect,
                          DWORD dwFlags);
    HRESULT FillBackBuffer(DWORD dwColour);
    HRESULT RefreshWindowRect();

    bool IsOpen() const { return m_bOpen; }
    IDirectDraw7* DirectDrawObject() const { return m_pDirectDraw; }
    IDirectDrawSurface7* BackBuffer() const { return m_pBackSurface; }
    IDirectDrawSurface7* PrimarySurface() const { return m_pPrimarySurface; }
    HWND TargetWindow() const { return m_hTargetWnd; }
    const RECT& ClientRectOnScreen() const { return m_rcClientOnScreen; }

private:
    HRESULT BltToPrimary(const RECT& rcDest);

    IDirectDraw7* m_pDirectDraw;
    IDirectDrawSurface7* m_pPrimarySurface;
    IDirectDrawSurface7* m_pBackSurface;
    DWORD m_dwBackWidth;  // the back buffer's size, as it was made
    DWORD m_dwBackHeight;
    HWND m_hTargetWnd;
    RECT m_rcClientOnScreen;
    RECT m_rcPrimary;  // the primary surface's bounds, read when it is made
    // Where a present may reach: the virtual screen (all monitors), or the
    // primary's bounds once the platform has refused a destination past them.
    RECT m_rcPresentBounds;
    bool m_bOpen;
};
