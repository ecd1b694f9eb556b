/*
 * Subclasses a window to count messages: a window property leads the static Procedure back to its
 * counter, which tallies the message and hands it to the procedure that was there before.
 */
#include "messagecounter.h"

namespace {

const wchar_t kProperty[] = L"Velmora.StressCounter";

} // namespace

CMessageCounter::CMessageCounter(HWND hWnd)
    : m_hWnd(hWnd), m_pfnNext(nullptr), m_nFrameMessages(0)
{
    ::SetPropW(hWnd, kProperty, this);
    // The property is set first, because Procedure looks its counter up there from the first
    // message it gets.
    m_pfnNext = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CMessageCounter::Procedure)));
}

CMessageCounter::~CMessageCounter()
{
    // The dialog puts its own procedure back when its window goes.
    if (::IsWindow(m_hWnd) && ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)
                                  == reinterpret_cast<LONG_PTR>(&CMessageCounter::Procedure))
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnNext));
    // Removed only after the procedure has been put back, since Procedure needs the property for
    // each message.
    if (::IsWindow(m_hWnd))
        ::RemovePropW(m_hWnd, kProperty);
}

LRESULT CALLBACK CMessageCounter::Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CMessageCounter* pCounter = static_cast<CMessageCounter*>(::GetPropW(hWnd, kProperty));
    if (message == WM_SIZE || message == WM_MOUSEWHEEL || (message == WM_PAINT && !::IsIconic(hWnd)))
        ++pCounter->m_nFrameMessages;
    return ::CallWindowProcW(pCounter->m_pfnNext, hWnd, message, wParam, lParam);
}
