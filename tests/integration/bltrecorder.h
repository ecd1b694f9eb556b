#pragma once
#include <windows.h>
#include <ddraw.h>

#include <vector>

// While it lives, every IDirectDrawSurface7::Blt of the platform's DirectDraw
// goes through it: it notes the surface, the destination and the answer, and
// hands the call on. The platform's surfaces share one method table, whose
// Blt entry it replaces.
class CBltRecorder {
public:
    struct Blit {
        IDirectDrawSurface7* pSurface;
        RECT rcDest;  // all zeros for the whole surface
        HRESULT hr;
    };

    // Any surface of the platform's, to find the method table by.
    explicit CBltRecorder(IDirectDrawSurface7* pAnySurface);
    ~CBltRecorder();
    CBltRecorder(const CBltRecorder&) = delete;
    CBltRecorder& operator=(const CBltRecorder&) = delete;

    // The blits into the surface since the last Clear.
    std::vector<Blit> BlitsInto(const IDirectDrawSurface7* pSurface) const;
    void Clear();

private:
    static HRESULT STDMETHODCALLTYPE Blt(IDirectDrawSurface7* pThis, LPRECT pDestRect, LPDIRECTDRAWSURFACE7 pSrc,
                                         LPRECT pSrcRect, DWORD dwFlags, LPDDBLTFX pFx);
    static void Write(void** ppSlot, void* pValue);

    void** m_ppSlot;
};
