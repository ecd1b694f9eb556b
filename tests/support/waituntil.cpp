/*
 * Polls a condition every 20 ms and turns a timeout into a message.
 */
#include "waituntil.h"

std::string WaitUntil(const std::string& what, const std::function<bool()>& condition,
                      const std::function<std::string()>& seen, DWORD dwLimitMs)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right when the tick count wraps: 0x10 - 0xFFFFFFF0 is 32 ms.
        const DWORD dwWaited = ::GetTickCount() - dwStart;
        if (dwWaited > dwLimitMs)
            return "waited " + std::to_string(dwWaited) + " ms for " + what + "; saw " + seen();
        ::Sleep(20);
    }
    return std::string();
}
