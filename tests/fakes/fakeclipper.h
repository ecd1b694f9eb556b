#pragma once
#include <windows.h>
#include <ddraw.h>

#include "fakeobject.h"

// A COM interface has no virtual destructor: nothing deletes through one. The
// fake deletes its objects as FakeObject, whose destructor is virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The fake IDirectDrawClipper: it remembers its window; a surface holding it
// refuses blits while that window is minimised.
class FakeClipper : public IDirectDrawClipper, public FakeObject {
public:
    FakeClipper();

    // Gives the same address that QueryInterface hands out, which lets FakeDDraw::Find recognise
    // the object from a caller's pointer.
    IUnknown* Unknown() override { return static_cast<IDirectDrawClipper*>(this); }
    HWND Window() const { return m_hWnd; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return LoggedAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return LoggedRelease(); }

    // IDirectDrawClipper
    HRESULT STDMETHODCALLTYPE GetHWnd(HWND* phWnd) override;
    HRESULT STDMETHODCALLTYPE SetHWnd(DWORD dwFlags, HWND hWnd) override;
    // The name passed on tells which method was called.
    HRESULT STDMETHODCALLTYPE GetClipList(LPRECT, LPRGNDATA, LPDWORD) override { return Unsupported("GetClipList"); }
    HRESULT STDMETHODCALLTYPE Initialize(LPDIRECTDRAW, DWORD) override { return Unsupported("Initialize"); }
    HRESULT STDMETHODCALLTYPE IsClipListChanged(WINBOOL*) override { return Unsupported("IsClipListChanged"); }
    HRESULT STDMETHODCALLTYPE SetClipList(LPRGNDATA, DWORD) override { return Unsupported("SetClipList"); }

private:
    // Null until SetHWnd succeeds.
    HWND m_hWnd;
};
#pragma GCC diagnostic pop
