/*
 * Drives a window by direct calls and sent messages, and finds a dialog by its owner.
 * FindOwnedDialog passes an OwnedSearch through the enumeration, and the callback leaves its
 * result there.
 */
#include "windowsteps.h"

void Repaint(HWND hWnd)
{
    ::InvalidateRect(hWnd, nullptr, FALSE);
    ::UpdateWindow(hWnd);
}

void SendWheel(HWND hWnd, short zDelta)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    // A client rectangle starts at (0, 0), so half its right and bottom is the centre. Wheel
    // messages carry screen coordinates, hence the conversion.
    POINT pt = {rc.right / 2, rc.bottom / 2};
    ::ClientToScreen(hWnd, &pt);
    ::SendMessageW(hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(zDelta)),
                   MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

void SystemCommand(HWND hWnd, UINT nID)
{
    ::SendMessageW(hWnd, WM_SYSCOMMAND, nID, 0);
    ::UpdateWindow(hWnd);
}

namespace {

struct OwnedSearch {
    HWND hOwner;
    HWND hFound;
};

BOOL CALLBACK OnThreadWindow(HWND hWnd, LPARAM lParam)
{
    OwnedSearch* pSearch = reinterpret_cast<OwnedSearch*>(lParam);
    if (::GetWindow(hWnd, GW_OWNER) == pSearch->hOwner && ::IsWindowVisible(hWnd)) {
        pSearch->hFound = hWnd;
        // FALSE ends the enumeration, so the first match stays; without one hFound remains null.
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindOwnedDialog(HWND hOwner)
{
    OwnedSearch search = {hOwner, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &OnThreadWindow, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}
