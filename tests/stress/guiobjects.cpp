/*
 * Counts the process's GDI and USER objects, asking the system first and walking the possible
 * handle values when it answers 0.
 */
#include "guiobjects.h"

#include <windows.h>

long GdiObjects()
{
    if (const DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<long>(n);
    long n = 0;
    for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
        n += ::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return n;
}

long UserObjects()
{
    if (const DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS))
        return static_cast<long>(n);
    // USER handles are even numbers from 0x20 on.
    const DWORD dwProcess = ::GetCurrentProcessId();
    long n = 0;
    for (ULONG_PTR index = 0x20; index <= 0xFFFF; index += 2) {
        const HWND hWnd = reinterpret_cast<HWND>(index);
        DWORD dwOwner = 0;
        // Windows of other processes pass IsWindow too, so a window counts only when its owner is
        // this process; a handle that is no window is tried as a menu.
        if (::IsWindow(hWnd))
            n += ::GetWindowThreadProcessId(hWnd, &dwOwner) && dwOwner == dwProcess;
        else
            n += ::IsMenu(reinterpret_cast<HMENU>(index)) != FALSE;
    }
    return n;
}
