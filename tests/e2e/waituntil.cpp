#include "waituntil.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition)
{
    const DWORD dwLimitMs = 15000;
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - dwStart > dwLimitMs)
            return condition();
        ::Sleep(50);
    }
    return true;
}
