#include "ddsurface.h"

#include <cstring>

static_assert(sizeof(DDSURFACEDESC2) == 124, "DirectDraw expects a 124-byte DDSURFACEDESC2");

CDDSurface::CDDSurface()
    : m_pSurface(nullptr), m_Desc{}
{
}

CDDSurface::~CDDSurface()
{
    if (m_pSurface) {
        m_pSurface->Release();
        m_pSurface = nullptr;
    }
}

HRESULT CDDSurface::CreateFromDesc(IDirectDraw7* pDirectDraw, DDSURFACEDESC2* pDesc)
{
    HRESULT hr = pDirectDraw->CreateSurface(pDesc, &m_pSurface, nullptr);
    if (FAILED(hr))
        return hr;

    // Keep what DirectDraw granted (pitch, pixel format, caps); a failed read
    // leaves a usable surface, so it does not fail the creation.
    m_Desc.dwSize = sizeof(m_Desc);
    m_pSurface->GetSurfaceDesc(&m_Desc);
    return S_OK;
}

IDirectDrawSurface7* CDDSurface::SurfaceInterface() const
{
    return m_pSurface;
}

HRESULT CDDSurface::PrintText(HFONT hFont, const char* pszText, int x, int y,
                              COLORREF crBackground, COLORREF crForeground)
{
    if (!m_pSurface || !pszText)
        return E_INVALIDARG;

    // The memory may have been lost since the last drawing; restoring a
    // surface that was not lost does no harm.
    HRESULT hr = m_pSurface->Restore();
    if (FAILED(hr))
        return hr;

    HDC hdc = nullptr;
    hr = m_pSurface->GetDC(&hdc);
    if (FAILED(hr))
        return hr;

    // The background mode stays opaque, so every character cell is filled with
    // the background colour; nothing else of the surface is touched.
    SetBkColor(hdc, crBackground);
    SetTextColor(hdc, crForeground);
    if (hFont)
        SelectObject(hdc, hFont);
    TextOutA(hdc, x, y, pszText, static_cast<int>(std::strlen(pszText)));

    hr = m_pSurface->ReleaseDC(hdc);
    return FAILED(hr) ? hr : S_OK;
}
