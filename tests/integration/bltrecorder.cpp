/*
 * Swaps one entry of the surfaces' method table for a static function that forwards each call and
 * notes its answer. The replacement receives no recorder, so the saved function and the list are
 * globals, and only one recorder may live at a time.
 */
#include "bltrecorder.h"

namespace {

// Blt's place in the method table: after IUnknown's three methods,
// AddAttachedSurface and AddOverlayDirtyRect.
const size_t kBltSlot = 5;

typedef HRESULT(STDMETHODCALLTYPE* BltFunction)(IDirectDrawSurface7*, LPRECT, LPDIRECTDRAWSURFACE7, LPRECT, DWORD,
                                                LPDDBLTFX);
BltFunction g_pfnBlt = nullptr;
std::vector<CBltRecorder::Blit> g_blits;

} // namespace

CBltRecorder::CBltRecorder(IDirectDrawSurface7* pAnySurface)
    : m_ppSlot(*reinterpret_cast<void***>(pAnySurface) + kBltSlot)
{
    // Saved before the entry is overwritten, since the replacement calls through it.
    g_pfnBlt = reinterpret_cast<BltFunction>(*m_ppSlot);
    g_blits.clear();
    Write(m_ppSlot, reinterpret_cast<void*>(&Blt));
}

CBltRecorder::~CBltRecorder()
{
    Write(m_ppSlot, reinterpret_cast<void*>(g_pfnBlt));
}

std::vector<CBltRecorder::Blit> CBltRecorder::BlitsInto(const IDirectDrawSurface7* pSurface) const
{
    std::vector<Blit> blits;
    for (const Blit& blit : g_blits)
        if (blit.pSurface == pSurface)
            blits.push_back(blit);
    return blits;
}

void CBltRecorder::Clear()
{
    g_blits.clear();
}

HRESULT STDMETHODCALLTYPE CBltRecorder::Blt(IDirectDrawSurface7* pThis, LPRECT pDestRect, LPDIRECTDRAWSURFACE7 pSrc,
                                            LPRECT pSrcRect, DWORD dwFlags, LPDDBLTFX pFx)
{
    Blit blit = {pThis, {0, 0, 0, 0}, S_OK};
    if (pDestRect)
        blit.rcDest = *pDestRect;
    blit.hr = g_pfnBlt(pThis, pDestRect, pSrc, pSrcRect, dwFlags, pFx);
    // Added after the forwarded call, so refused blits are listed too, with their error.
    g_blits.push_back(blit);
    return blit.hr;
}

void CBltRecorder::Write(void** ppSlot, void* pValue)
{
    // Method tables usually lie in read-only memory, so the entry is made writable and then gets
    // its old protection back.
    DWORD dwOld = 0;
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), PAGE_READWRITE, &dwOld);
    *ppSlot = pValue;
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), dwOld, &dwOld);
}
