/*
 * Replaces a window's procedure with its own for as long as the object lives and finds the object
 * again through a window property. The property is set before the swap, because Procedure reads it
 * for each message it gets.
 */
#include "freesizing.h"

namespace {

const wchar_t kProperty[] = L"Velmora.FreeSizing";
const LONG kLargest = 0x7FFF;

} // namespace

CFreeSizing::CFreeSizing(HWND hWnd)
    : m_hWnd(hWnd), m_pfnNext(nullptr)
{
    ::SetPropW(hWnd, kProperty, this);
    m_pfnNext = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CFreeSizing::Procedure)));
}

CFreeSizing::~CFreeSizing()
{
    if (::IsWindow(m_hWnd) && ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)
                                  == reinterpret_cast<LONG_PTR>(&CFreeSizing::Procedure))
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnNext));
    if (::IsWindow(m_hWnd))
        ::RemovePropW(m_hWnd, kProperty);
}

LRESULT CALLBACK CFreeSizing::Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CFreeSizing* pThis = static_cast<const CFreeSizing*>(::GetPropW(hWnd, kProperty));
    // The window's own procedure answers first; the limits it filled in are then overwritten. In
    // the other order its answer would win.
    const LRESULT lResult = ::CallWindowProcW(pThis->m_pfnNext, hWnd, message, wParam, lParam);
    if (message == WM_GETMINMAXINFO) {
        MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        pInfo->ptMinTrackSize = {0, 0};
        pInfo->ptMaxTrackSize = {kLargest, kLargest};
        pInfo->ptMaxSize = {kLargest, kLargest};
    }
    return lResult;
}
