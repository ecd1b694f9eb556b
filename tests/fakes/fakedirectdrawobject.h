/*
 * Joins the IDirectDraw7 interface to FakeObject, so that a program holding a plain DirectDraw
 * pointer lands in code that counts, logs and answers its calls. Methods with real behaviour pass
 * through FakeObject::Run, and the others hand their name to Unsupported. The one piece of state
 * added here is the cooperative level, written by SetCooperativeLevel and read when a surface is
 * made. Each surface holds a reference on this object until its own final release, so the count
 * covers surfaces as well as outside callers.
 */
#pragma once
#include <windows.h>
#include <ddraw.h>

#include "fakeobject.h"

// A COM interface has no virtual destructor: nothing deletes through one. The
// fake deletes its objects as FakeObject, whose destructor is virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The fake IDirectDraw7. It makes fake surfaces and clippers, keeps the
// cooperative level, and answers TestCooperativeLevel and RestoreAllSurfaces
// as FakeDDraw's settings say.
class FakeDirectDrawObject : public IDirectDraw7, public FakeObject {
public:
    FakeDirectDrawObject();

    // IDirectDraw7 and FakeObject are separate bases at different addresses; the cast yields the
    // address that callers hold.
    IUnknown* Unknown() override { return static_cast<IDirectDraw7*>(this); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return LoggedAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return LoggedRelease(); }

    // IDirectDraw7: the methods the program uses
    HRESULT STDMETHODCALLTYPE CreateClipper(DWORD dwFlags, LPDIRECTDRAWCLIPPER* ppClipper, IUnknown* pOuter) override;
    // On failure *ppSurface is null, provided ppSurface itself is not. pOuter must be null.
    HRESULT STDMETHODCALLTYPE CreateSurface(LPDDSURFACEDESC2 pDesc, LPDIRECTDRAWSURFACE7* ppSurface, IUnknown* pOuter) override;
    HRESULT STDMETHODCALLTYPE GetDisplayMode(LPDDSURFACEDESC2 pDesc) override;
    // A later successful call replaces the earlier flags instead of adding to them.
    HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND hWnd, DWORD dwFlags) override;
    HRESULT STDMETHODCALLTYPE RestoreAllSurfaces() override;
    // Follows FakeDDraw's wrong-mode setting alone; the stored cooperative level plays no part.
    HRESULT STDMETHODCALLTYPE TestCooperativeLevel() override;

    // IDirectDraw7: the rest answer DDERR_UNSUPPORTED
    HRESULT STDMETHODCALLTYPE Compact() override { return Unsupported("Compact"); }
    // IDirectDraw7 declares these as pure virtual, so the class could not be instantiated with one
    // of them left out. The string has to match the method by hand: the compiler does not compare
    // them.
    HRESULT STDMETHODCALLTYPE CreatePalette(DWORD, LPPALETTEENTRY, LPDIRECTDRAWPALETTE*, IUnknown*) override { return Unsupported("CreatePalette"); }
    HRESULT STDMETHODCALLTYPE DuplicateSurface(LPDIRECTDRAWSURFACE7, LPDIRECTDRAWSURFACE7*) override { return Unsupported("DuplicateSurface"); }
    HRESULT STDMETHODCALLTYPE EnumDisplayModes(DWORD, LPDDSURFACEDESC2, LPVOID, LPDDENUMMODESCALLBACK2) override { return Unsupported("EnumDisplayModes"); }
    HRESULT STDMETHODCALLTYPE EnumSurfaces(DWORD, LPDDSURFACEDESC2, LPVOID, LPDDENUMSURFACESCALLBACK7) override { return Unsupported("EnumSurfaces"); }
    HRESULT STDMETHODCALLTYPE FlipToGDISurface() override { return Unsupported("FlipToGDISurface"); }
    HRESULT STDMETHODCALLTYPE GetCaps(LPDDCAPS, LPDDCAPS) override { return Unsupported("GetCaps"); }
    HRESULT STDMETHODCALLTYPE GetFourCCCodes(LPDWORD, LPDWORD) override { return Unsupported("GetFourCCCodes"); }
    HRESULT STDMETHODCALLTYPE GetGDISurface(LPDIRECTDRAWSURFACE7*) override { return Unsupported("GetGDISurface"); }
    HRESULT STDMETHODCALLTYPE GetMonitorFrequency(LPDWORD) override { return Unsupported("GetMonitorFrequency"); }
    HRESULT STDMETHODCALLTYPE GetScanLine(LPDWORD) override { return Unsupported("GetScanLine"); }
    HRESULT STDMETHODCALLTYPE GetVerticalBlankStatus(WINBOOL*) override { return Unsupported("GetVerticalBlankStatus"); }
    HRESULT STDMETHODCALLTYPE Initialize(GUID*) override { return Unsupported("Initialize"); }
    HRESULT STDMETHODCALLTYPE RestoreDisplayMode() override { return Unsupported("RestoreDisplayMode"); }
    HRESULT STDMETHODCALLTYPE SetDisplayMode(DWORD, DWORD, DWORD, DWORD, DWORD) override { return Unsupported("SetDisplayMode"); }
    HRESULT STDMETHODCALLTYPE WaitForVerticalBlank(DWORD, HANDLE) override { return Unsupported("WaitForVerticalBlank"); }
    HRESULT STDMETHODCALLTYPE GetAvailableVidMem(LPDDSCAPS2, LPDWORD, LPDWORD) override { return Unsupported("GetAvailableVidMem"); }
    HRESULT STDMETHODCALLTYPE GetSurfaceFromDC(HDC, LPDIRECTDRAWSURFACE7*) override { return Unsupported("GetSurfaceFromDC"); }
    HRESULT STDMETHODCALLTYPE GetDeviceIdentifier(LPDDDEVICEIDENTIFIER2, DWORD) override { return Unsupported("GetDeviceIdentifier"); }
    HRESULT STDMETHODCALLTYPE StartModeTest(LPSIZE, DWORD, DWORD) override { return Unsupported("StartModeTest"); }
    HRESULT STDMETHODCALLTYPE EvaluateMode(DWORD, DWORD*) override { return Unsupported("EvaluateMode"); }

private:
    // The part of CreateSurface that runs once the pointers, dwSize and pOuter have passed; it
    // writes *ppSurface on success only.
    HRESULT DoCreateSurface(const DDSURFACEDESC2& desc, LPDIRECTDRAWSURFACE7* ppSurface);

    // 0 until SetCooperativeLevel first succeeds, and nonzero from then on.
    DWORD m_dwCooperativeFlags;
};
#pragma GCC diagnostic pop
