/*
 * Implements surfaces whose pixels live in a FakeBitmap, with blits, locks and device contexts on
 * top of it. Public methods log their call and let Run decide whether the body gets to act. The
 * lost flag, the lock flag and the DC together say whether the pixels may be touched: Usable
 * checks them for both sides of a blit, so Lock needs its Unlock and GetDC its ReleaseDC before
 * the next blit. A surface holds its owner until OnFinalRelease, and its clipper until then or
 * until SetClipper replaces it.
 */
#include "fakesurface.h"

#include <cstring>

#include "fakeclipper.h"
#include "fakedirectdrawobject.h"

namespace {

bool IsEmpty(const RECT& rc)
{
    // Right and bottom are exclusive, so {10, 0, 10, 5} is empty, and so is a rectangle turned
    // inside out.
    return rc.left >= rc.right || rc.top >= rc.bottom;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    // Shared edges count as inside: {0, 0, 640, 480} fits a 640x480 surface, a right edge of 641
    // does not.
    return inner.left >= outer.left && inner.top >= outer.top
        && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

void LogRect(const RECT* pRect, bool* pHas, RECT* pRect_out)
{
    *pHas = pRect != nullptr;
    if (pRect)
        *pRect_out = *pRect;
}

} // namespace

FakeSurface::FakeSurface(FakeDirectDrawObject* pOwner, DWORD dwCaps, std::shared_ptr<FakeBitmap> pBitmap)
    : FakeObject("IDirectDrawSurface7"), m_pOwner(pOwner), m_dwCaps(dwCaps),
      m_pBitmap(std::move(pBitmap)), m_pClipper(nullptr), m_bLost(false), m_bLocked(false),
      m_hDC(nullptr), m_hOldBitmap(nullptr)
{
    // Paired with the Drop at the end of OnFinalRelease; it keeps the owner from reaching zero
    // while this surface is in use.
    m_pOwner->Hold();
}

FakeSurface::~FakeSurface()
{
    // Only GDI objects are freed here: the other fakes may be gone already.
    FreeDC();
}

void FakeSurface::OnFinalRelease()
{
    FakeDDraw& fake = FakeDDraw::Instance();
    // Reported before the cleanup below, which clears the state these checks read.
    if (m_hDC)
        fake.Problem(Name() + " released while its DC was out");
    if (m_bLocked)
        fake.Problem(Name() + " released while locked");
    FreeDC();
    m_bLocked = false;
    if (FakeClipper* pClipper = m_pClipper) {
        m_pClipper = nullptr;
        pClipper->Drop();
    }
    m_pOwner->Drop();
}

HRESULT FakeSurface::QueryInterface(REFIID riid, void** ppv)
{
    return Run(NewCall("QueryInterface"), [&]() -> HRESULT {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDirectDrawSurface7)
            return E_NOINTERFACE;
        Hold();
        *ppv = static_cast<IDirectDrawSurface7*>(this);
        return S_OK;
    });
}

RECT FakeSurface::Bounds() const
{
    RECT rc = {0, 0, static_cast<LONG>(Width()), static_cast<LONG>(Height())};
    return rc;
}

HRESULT FakeSurface::Usable() const
{
    // Loss comes first: a surface both lost and locked answers DDERR_SURFACELOST.
    if (m_bLost)
        return DDERR_SURFACELOST;
    if (m_bLocked || m_hDC)
        return DDERR_SURFACEBUSY;
    return DD_OK;
}

HRESULT FakeSurface::Source(LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect,
                            FakeSurface** ppSrc, RECT* pRect) const
{
    // Looks the pointer up through the fake instead of casting it, so one that does not lead to a
    // live fake surface becomes an error answer.
    FakeSurface* pSrc = FakeDDraw::Instance().Surface(pSrcIface);
    if (!pSrc || pSrc->Refs() == 0)
        return DDERR_INVALIDPARAMS;
    HRESULT hr = pSrc->Usable();
    if (FAILED(hr))
        return hr;
    *pRect = pSrcRect ? *pSrcRect : pSrc->Bounds();
    if (IsEmpty(*pRect) || !Contains(pSrc->Bounds(), *pRect))
        return DDERR_INVALIDRECT;
    // The fake converts no pixels; every surface takes the display's format
    // unless its description names another.
    if (pSrc->Format() != Format())
        return DDERR_UNSUPPORTED;
    *ppSrc = pSrc;
    return DD_OK;
}

HRESULT FakeSurface::Blt(LPRECT pDestRect, LPDIRECTDRAWSURFACE7 pSrc, LPRECT pSrcRect, DWORD dwFlags, LPDDBLTFX pFx)
{
    FakeCall call = NewCall("Blt");
    LogRect(pDestRect, &call.hasRect, &call.rect);
    LogRect(pSrcRect, &call.hasSrcRect, &call.srcRect);
    call.other = FakeDDraw::Instance().IdOf(pSrc);
    call.flags = dwFlags;
    if (pFx) {
        call.size = pFx->dwSize;
        call.colour = pFx->dwFillColor;
    }
    return Run(call, [&] { return DoBlt(pDestRect, pSrc, pSrcRect, dwFlags, pFx); });
}

HRESULT FakeSurface::DoBlt(const RECT* pDestRect, LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect,
                           DWORD dwFlags, const DDBLTFX* pFx)
{
    HRESULT hr = Usable();
    if (FAILED(hr))
        return hr;
    const RECT dest = pDestRect ? *pDestRect : Bounds();
    if (IsEmpty(dest))
        return DDERR_INVALIDRECT;

    // The destination must lie inside the surface, with a clipper too: Wine
    // cuts a blit to the clipper's window but not to the surface, and answers
    // DDERR_INVALIDRECT for a window partly off the screen. A minimised window
    // has no room on the screen at all.
    if (m_pClipper && m_pClipper->Window() && IsIconic(m_pClipper->Window()))
        return DDERR_INVALIDRECT;
    FakeDDraw& fake = FakeDDraw::Instance();
    // The null device of several monitors spans them all.
    const bool bSpanning = IsPrimary() && fake.Spanning();
    if (!Contains(bSpanning ? fake.VirtualScreen() : Bounds(), dest))
        return DDERR_INVALIDRECT;

    if (dwFlags & DDBLT_COLORFILL) {
        if (!pFx || pFx->dwSize != sizeof(DDBLTFX))
            return DDERR_INVALIDPARAMS;
        m_pBitmap->Fill(dest, pFx->dwFillColor);
        return DD_OK;
    }
    if (!pSrcIface)
        return DDERR_INVALIDPARAMS;

    FakeSurface* pSrc = nullptr;
    RECT src;
    hr = Source(pSrcIface, pSrcRect, &pSrc, &src);
    if (FAILED(hr))
        return hr;

    // Stretches by nearest neighbour.
    const LONG destW = dest.right - dest.left, destH = dest.bottom - dest.top;
    // Offsets scale by integer division, rounding down: 2 source pixels over 4 destination pixels
    // give 0, 0, 1, 1, and 4 over 2 give 0, 2. An offset stays below the destination size, so the
    // result stays below the source size; the IsEmpty check on dest rules out a zero divisor.
    const LONG srcW = src.right - src.left, srcH = src.bottom - src.top;
    for (LONG y = dest.top; y < dest.bottom; ++y) {
        const LONG sy = src.top + (y - dest.top) * srcH / destH;
        for (LONG x = dest.left; x < dest.right; ++x) {
            const LONG sx = src.left + (x - dest.left) * srcW / destW;
            const DWORD dwValue = pSrc->m_pBitmap->Pixel(sx, sy);
            // Spanning coordinates belong to the virtual screen, not to this bitmap, so the fake
            // places the pixel.
            if (bSpanning)
                fake.SetScreenPixel(x, y, dwValue);
            else
                m_pBitmap->SetPixel(x, y, dwValue);
        }
    }
    return DD_OK;
}

HRESULT FakeSurface::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 pSrc, LPRECT pSrcRect, DWORD dwTrans)
{
    FakeCall call = NewCall("BltFast");
    call.x = x;
    call.y = y;
    call.other = FakeDDraw::Instance().IdOf(pSrc);
    LogRect(pSrcRect, &call.hasSrcRect, &call.srcRect);
    call.flags = dwTrans;
    return Run(call, [&] { return DoBltFast(x, y, pSrc, pSrcRect, dwTrans); });
}

HRESULT FakeSurface::DoBltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect, DWORD dwTrans)
{
    // The checks on the arguments and the clipper come before Usable, so a null source on a lost
    // surface answers DDERR_INVALIDPARAMS.
    if (!pSrcIface)
        return DDERR_INVALIDPARAMS;
    if (m_pClipper)
        return DDERR_BLTFASTCANTCLIP;
    // The fake keeps no colour keys.
    if (dwTrans & (DDBLTFAST_SRCCOLORKEY | DDBLTFAST_DESTCOLORKEY))
        return DDERR_UNSUPPORTED;
    HRESULT hr = Usable();
    if (FAILED(hr))
        return hr;

    FakeSurface* pSrc = nullptr;
    RECT src;
    hr = Source(pSrcIface, pSrcRect, &pSrc, &src);
    if (FAILED(hr))
        return hr;

    // BltFast never clips: a copy that does not fit fails as a whole.
    const ULONGLONG right = ULONGLONG(x) + ULONGLONG(src.right - src.left);
    // 64-bit sums cannot wrap here. A y of 0xFFFFFFFF with 10 rows gives 4294967305 and fails,
    // while in 32 bits it would wrap to 9 and could pass.
    const ULONGLONG bottom = ULONGLONG(y) + ULONGLONG(src.bottom - src.top);
    if (right > Width() || bottom > Height())
        return DDERR_INVALIDRECT;

    for (LONG sy = src.top; sy < src.bottom; ++sy)
        for (LONG sx = src.left; sx < src.right; ++sx)
            m_pBitmap->SetPixel(x + (sx - src.left), y + (sy - src.top), pSrc->m_pBitmap->Pixel(sx, sy));
    return DD_OK;
}

HRESULT FakeSurface::GetCaps(LPDDSCAPS2 pCaps)
{
    return Run(NewCall("GetCaps"), [&]() -> HRESULT {
        if (!pCaps)
            return DDERR_INVALIDPARAMS;
        DDSURFACEDESC2 desc;
        Describe(&desc);
        *pCaps = desc.ddsCaps;
        return DD_OK;
    });
}

HRESULT FakeSurface::GetClipper(LPDIRECTDRAWCLIPPER* ppClipper)
{
    return Run(NewCall("GetClipper"), [&]() -> HRESULT {
        if (!ppClipper)
            return DDERR_INVALIDPARAMS;
        *ppClipper = m_pClipper;
        if (!m_pClipper)
            return DDERR_NOCLIPPERATTACHED;
        // The caller receives a reference of its own and must release it.
        m_pClipper->Hold();
        return DD_OK;
    });
}

HRESULT FakeSurface::GetDC(HDC* phDC)
{
    // Nulled before Run, so an injected failure cannot leave a stale handle behind.
    if (phDC)
        *phDC = nullptr;
    return Run(NewCall("GetDC"), [&]() -> HRESULT {
        if (!phDC)
            return DDERR_INVALIDPARAMS;
        // Usable would answer DDERR_SURFACEBUSY for a DC that is out; the checks are spelled out
        // here to give that case its own error.
        if (m_bLost)
            return DDERR_SURFACELOST;
        if (m_hDC)
            return DDERR_DCALREADYCREATED;
        if (m_bLocked)
            return DDERR_SURFACEBUSY;
        m_hDC = CreateCompatibleDC(nullptr);
        if (!m_hDC)
            return DDERR_GENERIC;
        // The old bitmap is kept because FreeDC has to select it back before it deletes the DC.
        m_hOldBitmap = SelectObject(m_hDC, m_pBitmap->Handle());
        if (HFONT hFont = FakeDDraw::Instance().SurfaceFont())
            SelectObject(m_hDC, hFont);
        *phDC = m_hDC;
        return DD_OK;
    });
}

HRESULT FakeSurface::ReleaseDC(HDC hDC)
{
    return Run(NewCall("ReleaseDC"), [&]() -> HRESULT {
        if (!m_hDC)
            return DDERR_NODC;
        // A wrong handle leaves the DC out. There is no check for loss, so a lost surface can
        // still give its DC back.
        if (hDC != m_hDC)
            return DDERR_INVALIDPARAMS;
        FreeDC();
        return DD_OK;
    });
}

void FakeSurface::FreeDC()
{
    // ReleaseDC, OnFinalRelease and the destructor all come here, so having no DC must be
    // harmless.
    if (!m_hDC)
        return;
    SelectObject(m_hDC, m_hOldBitmap);
    DeleteDC(m_hDC);
    // What GDI drew must be in the bits before anyone reads them.
    GdiFlush();
    m_hDC = nullptr;
    m_hOldBitmap = nullptr;
}

HRESULT FakeSurface::GetPixelFormat(LPDDPIXELFORMAT pFormat)
{
    return Run(NewCall("GetPixelFormat"), [&]() -> HRESULT {
        if (!pFormat)
            return DDERR_INVALIDPARAMS;
        *pFormat = Format().Describe();
        return DD_OK;
    });
}

void FakeSurface::Describe(DDSURFACEDESC2* pDesc) const
{
    std::memset(pDesc, 0, sizeof(*pDesc));
    pDesc->dwSize = sizeof(*pDesc);
    pDesc->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
    pDesc->dwWidth = Width();
    pDesc->dwHeight = Height();
    pDesc->lPitch = m_pBitmap->Pitch();
    pDesc->ddpfPixelFormat = Format().Describe();
    // Adds to the caps given at creation: a surface made with DDSCAPS_OFFSCREENPLAIN reports
    // DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY.
    pDesc->ddsCaps.dwCaps = m_dwCaps
        | (IsPrimary() ? DDSCAPS_VISIBLE | DDSCAPS_FRONTBUFFER : DDSCAPS_SYSTEMMEMORY);
}

HRESULT FakeSurface::GetSurfaceDesc(LPDDSURFACEDESC2 pDesc)
{
    FakeCall call = NewCall("GetSurfaceDesc");
    if (pDesc)
        call.size = pDesc->dwSize;
    return Run(call, [&]() -> HRESULT {
        if (!pDesc || pDesc->dwSize != sizeof(DDSURFACEDESC2))
            return DDERR_INVALIDPARAMS;
        Describe(pDesc);
        return DD_OK;
    });
}

HRESULT FakeSurface::IsLost()
{
    return Run(NewCall("IsLost"), [&] { return m_bLost ? DDERR_SURFACELOST : DD_OK; });
}

HRESULT FakeSurface::Lock(LPRECT pRect, LPDDSURFACEDESC2 pDesc, DWORD dwFlags, HANDLE hEvent)
{
    FakeCall call = NewCall("Lock");
    LogRect(pRect, &call.hasRect, &call.rect);
    call.flags = dwFlags;
    if (pDesc)
        call.size = pDesc->dwSize;
    return Run(call, [&]() -> HRESULT {
        if (!pDesc || pDesc->dwSize != sizeof(DDSURFACEDESC2) || hEvent)
            return DDERR_INVALIDPARAMS;
        HRESULT hr = Usable();
        if (FAILED(hr))
            return hr;
        const RECT rc = pRect ? *pRect : Bounds();
        if (IsEmpty(rc) || !Contains(Bounds(), rc))
            return DDERR_INVALIDPARAMS;
        Describe(pDesc);
        pDesc->dwFlags |= DDSD_LPSURFACE;
        // lpSurface points at the rectangle's top left pixel, while the width, height and pitch
        // still describe the whole surface; a lock of {10, 2, 20, 4} starts at pixel (10, 2), and
        // rows are lPitch bytes apart.
        pDesc->lpSurface = m_pBitmap->Address(rc.left, rc.top);
        m_bLocked = true;
        return DD_OK;
    });
}

HRESULT FakeSurface::Unlock(LPRECT pRect)
{
    FakeCall call = NewCall("Unlock");
    LogRect(pRect, &call.hasRect, &call.rect);
    return Run(call, [&]() -> HRESULT {
        // The rectangle is logged but not compared with the one given to Lock.
        if (!m_bLocked)
            return DDERR_NOTLOCKED;
        m_bLocked = false;
        return DD_OK;
    });
}

HRESULT FakeSurface::Restore()
{
    return Run(NewCall("Restore"), [&]() -> HRESULT {
        // In the wrong mode the surface stays lost; otherwise the call succeeds for a surface that
        // was not lost too.
        if (FakeDDraw::Instance().WrongMode())
            return DDERR_WRONGMODE;
        // The memory comes back with the content it had: undefined, in DirectDraw's terms.
        m_bLost = false;
        return DD_OK;
    });
}

HRESULT FakeSurface::SetClipper(LPDIRECTDRAWCLIPPER pClipper)
{
    FakeDDraw& fake = FakeDDraw::Instance();
    FakeCall call = NewCall("SetClipper");
    call.other = fake.IdOf(pClipper);
    return Run(call, [&]() -> HRESULT {
        FakeClipper* pNew = dynamic_cast<FakeClipper*>(fake.Find(pClipper));
        // A null pClipper passes and detaches the present clipper; another pointer must lead to a
        // live fake clipper.
        if (pClipper && (!pNew || pNew->Refs() == 0))
            return DDERR_INVALIDPARAMS;
        // The new clipper is held before the old one is dropped: when both are the same and this
        // surface has the last reference, the count goes 1, 2, 1 and never touches 0.
        if (pNew)
            pNew->Hold();
        if (m_pClipper)
            m_pClipper->Drop();
        m_pClipper = pNew;
        return DD_OK;
    });
}

HRESULT FakeSurface::GetDDInterface(LPVOID* ppDirectDraw)
{
    return Run(NewCall("GetDDInterface"), [&]() -> HRESULT {
        if (!ppDirectDraw)
            return DDERR_INVALIDPARAMS;
        // Like GetClipper, this gives a counted reference; without it the caller's Release would
        // take away one that the surface holds.
        m_pOwner->Hold();
        *ppDirectDraw = static_cast<IDirectDraw7*>(m_pOwner);
        return DD_OK;
    });
}
