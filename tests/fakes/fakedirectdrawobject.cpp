/*
 * Makes surfaces and clippers, remembers the cooperative level and reports the display mode. Each
 * method describes its call in a FakeCall and gives Run a lambda with the real work; Run skips the
 * lambda when the object is already released or a failure is injected. New objects go through
 * FakeDDraw::Adopt before the caller gets them. SetCooperativeLevel must succeed before
 * CreateSurface can, and the display bitmap and the wrong-mode setting come from the shared
 * FakeDDraw instance.
 */
#include "fakedirectdrawobject.h"

#include <cstring>

#include "fakeclipper.h"
#include "fakesurface.h"

FakeDirectDrawObject::FakeDirectDrawObject()
    : FakeObject("IDirectDraw7"), m_dwCooperativeFlags(0)
{
}

HRESULT FakeDirectDrawObject::QueryInterface(REFIID riid, void** ppv)
{
    return Run(NewCall("QueryInterface"), [&]() -> HRESULT {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDirectDraw7)
            return E_NOINTERFACE;
        // Hold adds the caller's reference without logging an AddRef that the program never made.
        Hold();
        *ppv = static_cast<IDirectDraw7*>(this);
        return S_OK;
    });
}

HRESULT FakeDirectDrawObject::CreateClipper(DWORD dwFlags, LPDIRECTDRAWCLIPPER* ppClipper, IUnknown* pOuter)
{
    FakeCall call = NewCall("CreateClipper");
    call.flags = dwFlags;
    // Cleared outside the lambda, so the caller finds null even when Run answers without entering
    // it.
    if (ppClipper)
        *ppClipper = nullptr;
    return Run(call, [&]() -> HRESULT {
        if (!ppClipper || dwFlags)
            return DDERR_INVALIDPARAMS;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        *ppClipper = FakeDDraw::Instance().Adopt(new FakeClipper);
        return DD_OK;
    });
}

HRESULT FakeDirectDrawObject::CreateSurface(LPDDSURFACEDESC2 pDesc, LPDIRECTDRAWSURFACE7* ppSurface, IUnknown* pOuter)
{
    FakeCall call = NewCall("CreateSurface");
    // The raw fields are logged before they are checked, so a refused call still shows what was
    // asked; width and height are copied even when dwFlags does not mark them as valid.
    if (pDesc) {
        call.size = pDesc->dwSize;
        call.flags = pDesc->dwFlags;
        call.caps = pDesc->ddsCaps.dwCaps;
        call.width = pDesc->dwWidth;
        call.height = pDesc->dwHeight;
    }
    if (ppSurface)
        *ppSurface = nullptr;
    return Run(call, [&]() -> HRESULT {
        if (!pDesc || !ppSurface || pDesc->dwSize != sizeof(DDSURFACEDESC2))
            return DDERR_INVALIDPARAMS;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        return DoCreateSurface(*pDesc, ppSurface);
    });
}

HRESULT FakeDirectDrawObject::DoCreateSurface(const DDSURFACEDESC2& desc, LPDIRECTDRAWSURFACE7* ppSurface)
{
    // Zero means that no SetCooperativeLevel call has succeeded yet.
    if (!m_dwCooperativeFlags)
        return DDERR_NOCOOPERATIVELEVELSET;

    // Caps without DDSD_CAPS count as none, so such a description takes the path of an ordinary
    // sized surface.
    const DWORD dwCaps = (desc.dwFlags & DDSD_CAPS) ? desc.ddsCaps.dwCaps : 0;
    FakeDDraw& fake = FakeDDraw::Instance();
    FakeSurface* pSurface;
    if (dwCaps & DDSCAPS_PRIMARYSURFACE) {
        // The primary surface is the display: it takes no size of its own.
        if (desc.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT))
            return DDERR_INVALIDPARAMS;
        for (FakeSurface* p : fake.LiveSurfacesOf(this))
            if (p->IsPrimary())
                return DDERR_PRIMARYSURFACEALREADYEXISTS;
        // The primary gets the display bitmap that GetDisplayMode describes, not memory of its
        // own.
        pSurface = new FakeSurface(this, dwCaps, fake.DisplayBitmap());
    } else {
        // As Wine does, a surface needs both sizes, and neither may be 0.
        if ((desc.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT)
            || !desc.dwWidth || !desc.dwHeight)
            return DDERR_INVALIDPARAMS;
        // Starting from the display's format lets blits between default surfaces pass the format
        // check in FakeSurface::Source.
        FakePixelFormat format = fake.DisplayFormat();
        if ((desc.dwFlags & DDSD_PIXELFORMAT) && !FakePixelFormat::FromDesc(desc.ddpfPixelFormat, &format))
            return DDERR_INVALIDPIXELFORMAT;
        auto pBitmap = std::make_shared<FakeBitmap>(desc.dwWidth, desc.dwHeight, format);
        if (!pBitmap->Bits())
            return DDERR_OUTOFMEMORY;
        // A new surface's content is undefined; a fixed pattern that is not
        // black keeps tests from relying on it.
        pBitmap->Scribble(0xA5);
        pSurface = new FakeSurface(this, dwCaps, pBitmap);
    }
    *ppSurface = fake.Adopt(pSurface);
    return DD_OK;
}

HRESULT FakeDirectDrawObject::GetDisplayMode(LPDDSURFACEDESC2 pDesc)
{
    return Run(NewCall("GetDisplayMode"), [&]() -> HRESULT {
        if (!pDesc || pDesc->dwSize != sizeof(DDSURFACEDESC2))
            return DDERR_INVALIDPARAMS;
        FakeDDraw& fake = FakeDDraw::Instance();
        const FakeBitmap& display = *fake.DisplayBitmap();
        // Clearing the whole structure wipes dwSize too, so it is set again; dwFlags then names
        // just the fields filled below.
        std::memset(pDesc, 0, sizeof(*pDesc));
        pDesc->dwSize = sizeof(*pDesc);
        pDesc->dwFlags = DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
        pDesc->dwWidth = display.Width();
        pDesc->dwHeight = display.Height();
        pDesc->lPitch = display.Pitch();
        pDesc->ddpfPixelFormat = display.Format().Describe();
        return DD_OK;
    });
}

HRESULT FakeDirectDrawObject::SetCooperativeLevel(HWND hWnd, DWORD dwFlags)
{
    FakeCall call = NewCall("SetCooperativeLevel");
    call.hwnd = hWnd;
    call.flags = dwFlags;
    return Run(call, [&]() -> HRESULT {
        // One of the two must be present, so a stored level is never 0 and DoCreateSurface can
        // read 0 as unset. The window is logged but not checked.
        if (!(dwFlags & (DDSCL_NORMAL | DDSCL_EXCLUSIVE)))
            return DDERR_INVALIDPARAMS;
        m_dwCooperativeFlags = dwFlags;
        return DD_OK;
    });
}

HRESULT FakeDirectDrawObject::RestoreAllSurfaces()
{
    return Run(NewCall("RestoreAllSurfaces"), [&]() -> HRESULT {
        FakeDDraw& fake = FakeDDraw::Instance();
        // Checked before the loop, so in the wrong mode no surface is changed.
        if (fake.WrongMode())
            return DDERR_WRONGMODE;
        for (FakeSurface* p : fake.LiveSurfacesOf(this))
            p->SetLost(false);
        return DD_OK;
    });
}

HRESULT FakeDirectDrawObject::TestCooperativeLevel()
{
    return Run(NewCall("TestCooperativeLevel"), [&]() -> HRESULT {
        return FakeDDraw::Instance().WrongMode() ? DDERR_WRONGMODE : DD_OK;
    });
}
