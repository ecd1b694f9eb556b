/*
 * Gives tests a surface they can drive through the real DirectDraw interface and inspect from the
 * side. The program's calls come in through the interface overrides, while tests use the plain
 * accessors; both work on the same bitmap, lost and locked flags and device context. The private
 * helpers carry the shared work, and interface methods outside the supported set only pass their
 * own name to Unsupported and return its answer.
 */
#pragma once
#include <windows.h>
#include <ddraw.h>

#include <memory>

#include "fakebitmap.h"
#include "fakeobject.h"

// Only pointers to these two appear below, so declaring them is enough and their headers stay out
// of this one.
class FakeClipper;
class FakeDirectDrawObject;

// A COM interface has no virtual destructor: nothing deletes through one. The
// fake deletes its objects as FakeObject, whose destructor is virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The fake IDirectDrawSurface7: a memory surface over a DIB section. An
// off-screen surface owns its pixels; every primary surface shows the one
// display of FakeDDraw. It holds a reference on its DirectDraw object (as
// DirectDraw 7 surfaces do) and on its clipper.
class FakeSurface : public IDirectDrawSurface7, public FakeObject {
public:
    // The bitmap arrives as a shared pointer so that several surfaces can be built over the same
    // pixels: what is drawn through one then shows in the others. Its size and format become those
    // of the surface.
    FakeSurface(FakeDirectDrawObject* pOwner, DWORD dwCaps, std::shared_ptr<FakeBitmap> pBitmap);
    ~FakeSurface() override;

    // Both bases have virtual methods and so lie at different addresses within the object. The
    // cast fixes the answer to the DirectDraw side, the pointer that a caller of the interface
    // holds.
    IUnknown* Unknown() override { return static_cast<IDirectDrawSurface7*>(this); }
    // Hands out the stored pointer without adding a reference, so the caller must not release it.
    // The same goes for Clipper().
    FakeDirectDrawObject* Owner() const { return m_pOwner; }
    bool IsPrimary() const { return (m_dwCaps & DDSCAPS_PRIMARYSURFACE) != 0; }
    FakeClipper* Clipper() const { return m_pClipper; }
    // Differs from the interface's IsLost below only in being const. A call on a non-const
    // FakeSurface picks the HRESULT one, where DD_OK is 0; to get this bool, call through a const
    // reference or pointer.
    bool IsLost() const { return m_bLost; }
    bool IsLocked() const { return m_bLocked; }
    // The device context GetDC handed out, or null.
    HDC DC() const { return m_hDC; }
    // Only the flag changes. Pixels, lock and device context stay as they are, so a test can lose
    // a surface while it is locked or while its device context is out.
    void SetLost(bool bLost) { m_bLost = bLost; }

    // The pixels, readable and writable by tests at any time (also after
    // the last release).
    FakeBitmap& Bitmap() const { return *m_pBitmap; }
    // Size, format and pixels are read from the bitmap on each call, so the surface has no copy of
    // them to keep in step.
    DWORD Width() const { return m_pBitmap->Width(); }
    DWORD Height() const { return m_pBitmap->Height(); }
    const FakePixelFormat& Format() const { return m_pBitmap->Format(); }
    DWORD Pixel(DWORD x, DWORD y) const { return m_pBitmap->Pixel(x, y); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    // This class has no counter of its own; both calls go on to the logged helpers.
    ULONG STDMETHODCALLTYPE AddRef() override { return LoggedAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return LoggedRelease(); }

    // IDirectDrawSurface7: the methods the program uses, and a few readers
    HRESULT STDMETHODCALLTYPE Blt(LPRECT pDestRect, LPDIRECTDRAWSURFACE7 pSrc, LPRECT pSrcRect, DWORD dwFlags, LPDDBLTFX pFx) override;
    // Unlike Blt it takes only a corner, so by the interface's contract the source rectangle sets
    // the size and nothing is stretched: a 30 by 20 source at (5, 5) covers (5, 5) to (35, 25).
    HRESULT STDMETHODCALLTYPE BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 pSrc, LPRECT pSrcRect, DWORD dwTrans) override;
    HRESULT STDMETHODCALLTYPE GetCaps(LPDDSCAPS2 pCaps) override;
    HRESULT STDMETHODCALLTYPE GetClipper(LPDIRECTDRAWCLIPPER* ppClipper) override;
    HRESULT STDMETHODCALLTYPE GetDC(HDC* phDC) override;
    HRESULT STDMETHODCALLTYPE GetPixelFormat(LPDDPIXELFORMAT pFormat) override;
    HRESULT STDMETHODCALLTYPE GetSurfaceDesc(LPDDSURFACEDESC2 pDesc) override;
    HRESULT STDMETHODCALLTYPE IsLost() override;
    HRESULT STDMETHODCALLTYPE Lock(LPRECT pRect, LPDDSURFACEDESC2 pDesc, DWORD dwFlags, HANDLE hEvent) override;
    HRESULT STDMETHODCALLTYPE ReleaseDC(HDC hDC) override;
    HRESULT STDMETHODCALLTYPE Restore() override;
    HRESULT STDMETHODCALLTYPE SetClipper(LPDIRECTDRAWCLIPPER pClipper) override;
    HRESULT STDMETHODCALLTYPE Unlock(LPRECT pRect) override;
    HRESULT STDMETHODCALLTYPE GetDDInterface(LPVOID* ppDirectDraw) override;

    // IDirectDrawSurface7: the rest answer DDERR_UNSUPPORTED
    HRESULT STDMETHODCALLTYPE AddAttachedSurface(LPDIRECTDRAWSURFACE7) override { return Unsupported("AddAttachedSurface"); }
    HRESULT STDMETHODCALLTYPE AddOverlayDirtyRect(LPRECT) override { return Unsupported("AddOverlayDirtyRect"); }
    HRESULT STDMETHODCALLTYPE BltBatch(LPDDBLTBATCH, DWORD, DWORD) override { return Unsupported("BltBatch"); }
    HRESULT STDMETHODCALLTYPE DeleteAttachedSurface(DWORD, LPDIRECTDRAWSURFACE7) override { return Unsupported("DeleteAttachedSurface"); }
    HRESULT STDMETHODCALLTYPE EnumAttachedSurfaces(LPVOID, LPDDENUMSURFACESCALLBACK7) override { return Unsupported("EnumAttachedSurfaces"); }
    HRESULT STDMETHODCALLTYPE EnumOverlayZOrders(DWORD, LPVOID, LPDDENUMSURFACESCALLBACK7) override { return Unsupported("EnumOverlayZOrders"); }
    // With this and GetAttachedSurface refused, page flipping cannot be tested here: a frame
    // reaches the display by being written to a primary surface.
    HRESULT STDMETHODCALLTYPE Flip(LPDIRECTDRAWSURFACE7, DWORD) override { return Unsupported("Flip"); }
    HRESULT STDMETHODCALLTYPE GetAttachedSurface(LPDDSCAPS2, LPDIRECTDRAWSURFACE7*) override { return Unsupported("GetAttachedSurface"); }
    HRESULT STDMETHODCALLTYPE GetBltStatus(DWORD) override { return Unsupported("GetBltStatus"); }
    HRESULT STDMETHODCALLTYPE GetColorKey(DWORD, LPDDCOLORKEY) override { return Unsupported("GetColorKey"); }
    HRESULT STDMETHODCALLTYPE GetFlipStatus(DWORD) override { return Unsupported("GetFlipStatus"); }
    HRESULT STDMETHODCALLTYPE GetOverlayPosition(LPLONG, LPLONG) override { return Unsupported("GetOverlayPosition"); }
    HRESULT STDMETHODCALLTYPE GetPalette(LPDIRECTDRAWPALETTE*) override { return Unsupported("GetPalette"); }
    HRESULT STDMETHODCALLTYPE Initialize(LPDIRECTDRAW, LPDDSURFACEDESC2) override { return Unsupported("Initialize"); }
    HRESULT STDMETHODCALLTYPE SetColorKey(DWORD, LPDDCOLORKEY) override { return Unsupported("SetColorKey"); }
    HRESULT STDMETHODCALLTYPE SetOverlayPosition(LONG, LONG) override { return Unsupported("SetOverlayPosition"); }
    HRESULT STDMETHODCALLTYPE SetPalette(LPDIRECTDRAWPALETTE) override { return Unsupported("SetPalette"); }
    HRESULT STDMETHODCALLTYPE UpdateOverlay(LPRECT, LPDIRECTDRAWSURFACE7, LPRECT, DWORD, LPDDOVERLAYFX) override { return Unsupported("UpdateOverlay"); }
    HRESULT STDMETHODCALLTYPE UpdateOverlayDisplay(DWORD) override { return Unsupported("UpdateOverlayDisplay"); }
    HRESULT STDMETHODCALLTYPE UpdateOverlayZOrder(DWORD, LPDIRECTDRAWSURFACE7) override { return Unsupported("UpdateOverlayZOrder"); }
    HRESULT STDMETHODCALLTYPE PageLock(DWORD) override { return Unsupported("PageLock"); }
    HRESULT STDMETHODCALLTYPE PageUnlock(DWORD) override { return Unsupported("PageUnlock"); }
    HRESULT STDMETHODCALLTYPE SetSurfaceDesc(LPDDSURFACEDESC2, DWORD) override { return Unsupported("SetSurfaceDesc"); }
    HRESULT STDMETHODCALLTYPE SetPrivateData(REFGUID, LPVOID, DWORD, DWORD) override { return Unsupported("SetPrivateData"); }
    HRESULT STDMETHODCALLTYPE GetPrivateData(REFGUID, LPVOID, LPDWORD) override { return Unsupported("GetPrivateData"); }
    HRESULT STDMETHODCALLTYPE FreePrivateData(REFGUID) override { return Unsupported("FreePrivateData"); }
    HRESULT STDMETHODCALLTYPE GetUniquenessValue(LPDWORD) override { return Unsupported("GetUniquenessValue"); }
    HRESULT STDMETHODCALLTYPE ChangeUniquenessValue() override { return Unsupported("ChangeUniquenessValue"); }
    HRESULT STDMETHODCALLTYPE SetPriority(DWORD) override { return Unsupported("SetPriority"); }
    HRESULT STDMETHODCALLTYPE GetPriority(LPDWORD) override { return Unsupported("GetPriority"); }
    HRESULT STDMETHODCALLTYPE SetLOD(DWORD) override { return Unsupported("SetLOD"); }
    HRESULT STDMETHODCALLTYPE GetLOD(LPDWORD) override { return Unsupported("GetLOD"); }

protected:
    // The bitmap must survive this step, because Bitmap() promises the pixels after the last
    // release too.
    void OnFinalRelease() override;

private:
    RECT Bounds() const;
    // DDERR_SURFACELOST or DDERR_SURFACEBUSY when the pixels cannot be used now.
    HRESULT Usable() const;
    // The rectangles and effects are const here, though the interface's Blt takes writable
    // pointers, so the copying cannot change the caller's structures.
    HRESULT DoBlt(const RECT* pDestRect, LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect,
                  DWORD dwFlags, const DDBLTFX* pFx);
    HRESULT DoBltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect, DWORD dwTrans);
    // The source comes in as an interface pointer, but its bitmap can be reached only through
    // FakeSurface. The results come back through ppSrc and pRect, so check the HRESULT before
    // using either.
    HRESULT Source(LPDIRECTDRAWSURFACE7 pSrcIface, const RECT* pSrcRect, FakeSurface** ppSrc, RECT* pRect) const;
    void Describe(DDSURFACEDESC2* pDesc) const;
    void FreeDC();

    // A raw pointer, as is m_pClipper: no destructor of a member gives their references back, so
    // each one taken needs an explicit release.
    FakeDirectDrawObject* m_pOwner;
    DWORD m_dwCaps;
    std::shared_ptr<FakeBitmap> m_pBitmap;
    FakeClipper* m_pClipper;
    bool m_bLost;
    bool m_bLocked;
    HDC m_hDC;
    // What was selected in m_hDC before the surface's own bitmap. GDI wants it selected back
    // before that context is deleted.
    HGDIOBJ m_hOldBitmap;
};
#pragma GCC diagnostic pop
