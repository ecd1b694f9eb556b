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
    // Prints the text with its top-left corner at (x, y), over the whole
    // surface filled with the background colour.
    HRESULT PrintText(HFONT hFont, const char* pszText, int x, int y,
                      COLORREF crBackground, COLORREF crForeground);
    // The room that PrintText needs for the text, measured in this surface's
    // device context with the font if one is given, else with its default one.
    HRESULT MeasureText(HFONT hFont, const char* pszText, SIZE* pSize);

    // The description DirectDraw reported right after creation.
    const DDSURFACEDESC2& Desc() const { return m_Desc; }

private:
    IDirectDrawSurface7* m_pSurface;
    DDSURFACEDESC2 m_Desc;
};
