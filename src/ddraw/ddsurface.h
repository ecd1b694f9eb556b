#pragma once
#include <windows.h>
#include <ddraw.h>

// One off-screen DirectDraw 7 surface, owned by whoever holds the pointer that
// CDDScreen::NewSurface or NewTextSurface filled in.
class CDDSurface {
public:
    CDDSurface();
    ~CDDSurface();
    CDDSurface(const CDDSurface&) = delete;
    CDDSurface& operator=(const CDDSurface&) = delete;

    HRESULT CreateFromDesc(IDirectDraw7* pDirectDraw, DDSURFACEDESC2* pDesc);
    IDirectDrawSurface7* SurfaceInterface() const;
    HRESULT PrintText(HFONT hFont, const char* pszText, int x, int y,
                      COLORREF crBackground, COLORREF crForeground);

    // The description DirectDraw reported right after creation.
    const DDSURFACEDESC2& Desc() const { return m_Desc; }

private:
    IDirectDrawSurface7* m_pSurface;
    DDSURFACEDESC2 m_Desc;
};
