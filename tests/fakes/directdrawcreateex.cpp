// The fake's DirectDrawCreateEx, linked into test executables in place of the
// system's ddraw import library.
#include <windows.h>
#include <ddraw.h>

#include "fakedirectdrawobject.h"

extern "C" HRESULT WINAPI DirectDrawCreateEx(GUID* pGuid, LPVOID* ppDirectDraw, REFIID riid, IUnknown* pOuter)
{
    FakeDDraw& fake = FakeDDraw::Instance();
    FakeCall call;
    call.method = "DirectDrawCreateEx";
    if (ppDirectDraw)
        *ppDirectDraw = nullptr;
    return fake.Run(call, [&]() -> HRESULT {
        if (!ppDirectDraw || riid != IID_IDirectDraw7)
            return DDERR_INVALIDPARAMS;
        if (pGuid)
            return DDERR_INVALIDDIRECTDRAWGUID;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        *ppDirectDraw = static_cast<IDirectDraw7*>(fake.Adopt(new FakeDirectDrawObject));
        return DD_OK;
    });
}
