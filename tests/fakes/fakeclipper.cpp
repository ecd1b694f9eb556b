/*
 * Each method here describes its call in a record and passes it to Run, together with a lambda
 * that checks the arguments and does the work.
 */
#include "fakeclipper.h"

FakeClipper::FakeClipper()
    : FakeObject("IDirectDrawClipper"), m_hWnd(nullptr)
{
}

HRESULT FakeClipper::QueryInterface(REFIID riid, void** ppv)
{
    return Run(NewCall("QueryInterface"), [&]() -> HRESULT {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid != IID_IUnknown && riid != IID_IDirectDrawClipper)
            return E_NOINTERFACE;
        // The pointer handed out carries a reference of its own. Hold takes it, not AddRef, which
        // goes through LoggedAddRef.
        Hold();
        *ppv = static_cast<IDirectDrawClipper*>(this);
        return S_OK;
    });
}

HRESULT FakeClipper::GetHWnd(HWND* phWnd)
{
    return Run(NewCall("GetHWnd"), [&]() -> HRESULT {
        if (!phWnd)
            return DDERR_INVALIDPARAMS;
        *phWnd = m_hWnd;
        return DD_OK;
    });
}

HRESULT FakeClipper::SetHWnd(DWORD dwFlags, HWND hWnd)
{
    FakeCall call = NewCall("SetHWnd");
    call.flags = dwFlags;
    call.hwnd = hWnd;
    return Run(call, [&]() -> HRESULT {
        // With flags set the call is refused and the earlier window stays.
        if (dwFlags)
            return DDERR_INVALIDPARAMS;
        m_hWnd = hWnd;
        return DD_OK;
    });
}
