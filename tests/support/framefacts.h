#pragma once
#include <windows.h>

// What the main dialog's frame shows, as its users see it, written down here
// once so that every tier judges a frame by these facts and never by the
// program's own values: the time that the frame's pixel work took, printed
// yellow on black from (20, 20) of the client area, over the rings, which
// start at shift 17.

const int kTextLeft = 20;
const int kTextTop = 20;
const COLORREF kTextColour = RGB(0xFF, 0xFF, 0x00);
const COLORREF kTextBackground = RGB(0x00, 0x00, 0x00);

// A signed 32-bit number of milliseconds, right-aligned in four places.
const char kTextFormat[] = "time: %4dms";
// The widest text of that format: the least number has the most characters.
const char kWidestText[] = "time: -2147483648ms";
// What every frame's text begins with, whatever its time.
const char kTextStart[] = "time:";

const int kStartShift = 17;
