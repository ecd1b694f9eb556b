#pragma once
#include <windows.h>

#include "msgmap.h"

// Message crackers: each decodes wParam/lParam once, calls the handler with
// typed arguments and hands its result back in the form the message expects.
// The handler's prototype stands beside each table line below.

template <class T, BOOL (T::*pfn)()>
LRESULT AfxOnInitDialog(CCmdTarget* pTarget, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return (static_cast<T*>(pTarget)->*pfn)();
}

template <class T, BOOL (T::*pfn)(HDC)>
LRESULT AfxOnEraseBkgnd(CCmdTarget* pTarget, WPARAM wParam, LPARAM /*lParam*/)
{
    return (static_cast<T*>(pTarget)->*pfn)(reinterpret_cast<HDC>(wParam));
}

// The signed halves of an lParam that carries a position.
inline POINT AfxPointFromLParam(LPARAM lParam)
{
    const POINT pt = { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
    return pt;
}

// Client sizes are never negative: both halves are unsigned.
template <class T, void (T::*pfn)(UINT, int, int)>
LRESULT AfxOnSize(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam)
{
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

// Positions are signed: a window may sit left of or above the screen's origin.
template <class T, void (T::*pfn)(int, int)>
LRESULT AfxOnMove(CCmdTarget* pTarget, WPARAM /*wParam*/, LPARAM lParam)
{
    const POINT pt = AfxPointFromLParam(lParam);
    (static_cast<T*>(pTarget)->*pfn)(pt.x, pt.y);
    return 0;
}

// The new colour depth in bits per pixel, and the display's width and height.
template <class T, void (T::*pfn)(UINT, int, int)>
LRESULT AfxOnDisplayChange(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam)
{
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <class T, void (T::*pfn)(UINT, LPARAM)>
LRESULT AfxOnSysCommand(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam)
{
    (static_cast<T*>(pTarget)->*pfn)(static_cast<UINT>(wParam), lParam);
    return 0;
}

template <class T, HCURSOR (T::*pfn)()>
LRESULT AfxOnQueryDragIcon(CCmdTarget* pTarget, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return reinterpret_cast<LRESULT>((static_cast<T*>(pTarget)->*pfn)());
}

// The window that was clicked, and where on the screen: (-1, -1) when the
// keyboard asked for the menu (Shift+F10, the menu key).
template <class T, void (T::*pfn)(HWND, POINT)>
LRESULT AfxOnContextMenu(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam)
{
    (static_cast<T*>(pTarget)->*pfn)(reinterpret_cast<HWND>(wParam), AfxPointFromLParam(lParam));
    return 0;
}

template <class T, BOOL (T::*pfn)(HELPINFO*)>
LRESULT AfxOnHelpInfo(CCmdTarget* pTarget, WPARAM /*wParam*/, LPARAM lParam)
{
    return (static_cast<T*>(pTarget)->*pfn)(reinterpret_cast<HELPINFO*>(lParam));
}

template <class T, BOOL (T::*pfn)(UINT, short, POINT)>
LRESULT AfxOnMouseWheel(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam)
{
    return (static_cast<T*>(pTarget)->*pfn)(GET_KEYSTATE_WPARAM(wParam),
                                            GET_WHEEL_DELTA_WPARAM(wParam),
                                            AfxPointFromLParam(lParam));
}

// Each table line names its handler, as the command lines do:
// ON_WM_PAINT(&CFoo::OnPaint). The handler may be declared in a base class.

// BOOL OnInitDialog()
#define ON_WM_INITDIALOG(memberFxn) \
    { WM_INITDIALOG, 0, 0, &AfxOnInitDialog<AFX_HANDLER(memberFxn)> },
// BOOL OnEraseBkgnd(HDC hDC)
#define ON_WM_ERASEBKGND(memberFxn) \
    { WM_ERASEBKGND, 0, 0, &AfxOnEraseBkgnd<AFX_HANDLER(memberFxn)> },
// void OnPaint()
#define ON_WM_PAINT(memberFxn) \
    { WM_PAINT, 0, 0, &AfxOnVoid<AFX_HANDLER(memberFxn)> },
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE(memberFxn) \
    { WM_SIZE, 0, 0, &AfxOnSize<AFX_HANDLER(memberFxn)> },
// void OnMove(int x, int y)
#define ON_WM_MOVE(memberFxn) \
    { WM_MOVE, 0, 0, &AfxOnMove<AFX_HANDLER(memberFxn)> },
// void OnDestroy()
#define ON_WM_DESTROY(memberFxn) \
    { WM_DESTROY, 0, 0, &AfxOnVoid<AFX_HANDLER(memberFxn)> },
// void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen)
#define ON_WM_DISPLAYCHANGE(memberFxn) \
    { WM_DISPLAYCHANGE, 0, 0, &AfxOnDisplayChange<AFX_HANDLER(memberFxn)> },
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND(memberFxn) \
    { WM_SYSCOMMAND, 0, 0, &AfxOnSysCommand<AFX_HANDLER(memberFxn)> },
// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON(memberFxn) \
    { WM_QUERYDRAGICON, 0, 0, &AfxOnQueryDragIcon<AFX_HANDLER(memberFxn)> },
// void OnContextMenu(HWND hWnd, POINT pos)
#define ON_WM_CONTEXTMENU(memberFxn) \
    { WM_CONTEXTMENU, 0, 0, &AfxOnContextMenu<AFX_HANDLER(memberFxn)> },
// BOOL OnHelpInfo(HELPINFO* pHelpInfo)
#define ON_WM_HELPINFO(memberFxn) \
    { WM_HELP, 0, 0, &AfxOnHelpInfo<AFX_HANDLER(memberFxn)> },
// BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt)
#define ON_WM_MOUSEWHEEL(memberFxn) \
    { WM_MOUSEWHEEL, 0, 0, &AfxOnMouseWheel<AFX_HANDLER(memberFxn)> },
