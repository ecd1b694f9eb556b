/*
 * Polls a condition every 20 ms against a time limit, and builds on that a wait for differences to
 * vanish.
 */
#include "waituntil.h"

std::string WaitUntil(const std::string& what, const std::function<bool()>& condition,
                      const std::function<std::string()>& seen, DWORD dwLimitMs)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        const DWORD dwWaited = ::GetTickCount() - dwStart;
        if (dwWaited > dwLimitMs)
            return "waited " + std::to_string(dwWaited) + " ms for " + what + "; saw " + seen();
        ::Sleep(20);
    }
    return std::string();
}

std::string WaitUntilNoDifferences(const std::string& what, const std::function<std::string()>& differences,
                                   DWORD dwLimitMs)
{
    std::string last;
    const std::string waited = WaitUntil(what, [&] {
        last = differences();
        return last.empty();
    }, [&] { return last; }, dwLimitMs);
    // This look alone decides, so a wait that timed out still passes if the differences are gone
    // by now.
    last = differences();
    if (last.empty())
        return std::string();
    return waited.empty() ? "the wait for " + what + " ended, but the next look saw " + last : waited;
}
