/*
 * Alternates between emptying the message queue and sleeping until new input or the deadline.
 */
#include "messagepump.h"

void PumpMessages(DWORD nMilliseconds)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // Unsigned subtraction stays right when the tick counter wraps.
        const DWORD dwElapsed = ::GetTickCount() - dwStart;
        if (dwElapsed >= nMilliseconds)
            return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, nMilliseconds - dwElapsed, QS_ALLINPUT);
    }
}
