#pragma once
#include <windows.h>

// Dispatches this thread's messages for nMilliseconds: what is queued now at
// once, and whatever arrives until the time is up. Wine puts a window's pixels
// on the screen only while the program is idle, so each look at the screen
// in a wait pumps a moment first; the wait, not the pump, gives the screen
// its time.
void PumpMessages(DWORD nMilliseconds);
