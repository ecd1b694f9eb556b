#pragma once
#include <windows.h>

#include <cstddef>

// What the main dialog prints over its rings, and where: the time that the
// frame's pixel work took, yellow on black, from (20, 20) of the client area.
// The program draws it from these values, and so does the frame benchmark.
// The tests judge a frame by facts of their own (tests/support/framefacts.h);
// one test holds these values against them.

const int kFrameTextX = 20;
const int kFrameTextY = 20;
const COLORREF kFrameTextForeground = 0x00FFFF;
const COLORREF kFrameTextBackground = 0x000000;

// The time is printed as a signed 32-bit number of milliseconds.
const char kFrameTimeFormat[] = "time: %4dms";
// The widest text the format can give: the least number, -2147483648, has the
// most characters (11), and with the even-width digits of the system fonts no
// other text is wider.
const char kWidestFrameTime[] = "time: -2147483648ms";

// Writes the frame-time text for that many milliseconds into buffer, cut to
// size - 1 characters. The system's wsprintfA prints it, so that the program
// carries no printf of its own; no number gives more than the widest text.
inline void FormatFrameTime(DWORD dwElapsedMs, char* buffer, size_t size)
{
    char text[sizeof kWidestFrameTime];
    ::wsprintfA(text, kFrameTimeFormat, static_cast<int>(dwElapsedMs));
    ::lstrcpynA(buffer, text, static_cast<int>(size));
}
