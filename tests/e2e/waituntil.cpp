/*
 * Checks a condition at once and then about every 50 ms, with one last look after the limit.
 */
#include "waituntil.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition, unsigned long dwLimitMs)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right when the tick count wraps to zero.
        if (::GetTickCount() - dwStart > dwLimitMs)
            return condition();
        ::Sleep(50);
    }
    return true;
}
