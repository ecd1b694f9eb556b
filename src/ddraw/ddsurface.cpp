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

    // Nothing of an earlier text may stay beside a shorter one: the whole
    // surface takes the background colour with the text.
    SetBkColor(hdc, crBackground);
    SetTextColor(hdc, crForeground);
    if (hFont)
        SelectObject(hdc, hFont);
    RECT rcSurface;
    SetRect(&rcSurface, 0, 0, static_cast<int>(m_Desc.dwWidth), static_cast<int>(m_Desc.dwHeight));
    ExtTextOutA(hdc, x, y, ETO_OPAQUE, &rcSurface, pszText, static_cast<UINT>(std::strlen(pszText)), nullptr);

    hr = m_pSurface->ReleaseDC(hdc);
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CDDSurface::MeasureText(HFONT hFont, const char* pszText, SIZE* pSize)
{
    if (!m_pSurface || !pszText || !pSize)
        return E_INVALIDARG;

    HDC hdc = nullptr;
    HRESULT hr = m_pSurface->GetDC(&hdc);
    if (FAILED(hr))
        return hr;

    if (hFont)
        SelectObject(hdc, hFont);
    const int nLength = static_cast<int>(std::strlen(pszText));
    *pSize = SIZE{0, 0};
    GetTextExtentPoint32A(hdc, pszText, nLength, pSize);
    // The extent ends at the last character's advance. The margin past it: a
    // synthesised bold or italic font draws wider by its overhang, and a last
    // glyph may reach past its advance (a negative C width).
    TEXTMETRICA tm;
    if (GetTextMetricsA(hdc, &tm))
        pSize->cx += tm.tmOverhang;
    ABC abc;
    const UINT uLast = nLength > 0 ? static_cast<BYTE>(pszText[nLength - 1]) : 0;
    if (nLength > 0 && GetCharABCWidthsA(hdc, uLast, uLast, &abc) && abc.abcC < 0)
        pSize->cx -= abc.abcC;

    hr = m_pSurface->ReleaseDC(hdc);
    return FAILED(hr) ? hr : S_OK;
}
