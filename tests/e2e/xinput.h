#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Input through the X server, as a real keyboard and mouse give it (XTest,
// by Debian's xdotool), for a run under a window manager: the manager sees it
// before the program does, as a user's keys and clicks. Wine's SendInput puts
// its input straight into Wine's own queue, past any window manager.
//
// Each returns once the input is on its way, empty, or why it could not be
// sent. Wine gives no handle to wait on for a Linux program, so the caller
// waits for the input's effect.

// Presses and releases keys, named as X names them ("F1", "shift+F10").
std::string XPressKey(const char* keys);

// Clicks the right button at a point of the screen.
std::string XClickRightAt(POINT pt);

// Drags with the left button from a point of the screen to another, as on a
// window manager's frame, and waits for each step to take effect: the press
// and a first move past the manager's drag threshold, the move to the end
// until done() reports what it did (said in what), then the release. Empty
// once all of it did; otherwise what was waited for and what was seen.
std::string XDragFromTo(POINT from, POINT to, const std::string& what, const std::function<bool()>& done);
