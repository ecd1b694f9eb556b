#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Input as the user's keyboard and mouse make it, through SendInput: keys go
// to the window with the focus, the mouse's to the window under it. Each
// press, release and wheel notch carries its own point, as a real mouse's
// does. The pointer's steps wait for their effects, each within a limit:
// empty once all came, otherwise what was waited for and what was seen.

// Presses and releases a key.
void PressKey(WORD vk);

// Presses a key while a modifier is held: Alt+Space is PressKeyWith(VK_MENU, VK_SPACE).
void PressKeyWith(WORD vkModifier, WORD vk);

// Moves the pointer to a point of the screen and waits until it is there.
std::string MovePointerTo(POINT pt);

// Moves the pointer to a point of the screen, as MovePointerTo, and turns the
// wheel there by whole notches: positive away from the user, negative toward.
std::string TurnWheelAt(POINT pt, int notches);

// Moves the pointer to a point of the screen, as MovePointerTo, and clicks
// the right button there.
std::string ClickRightAt(POINT pt);

// Clicks the left button at a point of the window's frame where a press
// starts a tracking loop, as on a caption button: the release comes once the
// window's thread holds the capture, so the loop sees it.
std::string ClickOnTheFrame(HWND hWnd, POINT pt);

// Drags with the left button from a point of the window's frame to another:
// on a corner the system's sizing loop follows, on the caption its moving
// loop. The move and the release at the end come once the window's thread is
// in the loop; then it waits for the loop to end.
std::string DragFromTo(HWND hWnd, POINT from, POINT to);

// Waits until the input state of the window's thread (its active, focus and
// capture windows, its loops) is as the predicate wants it.
std::string WaitForThreadInput(HWND hWnd, const std::string& what,
                               const std::function<bool(const GUITHREADINFO&)>& holds);

// Waits until the window is active in its thread, with the focus on it or on
// one of its children, so that the keys reach it.
std::string WaitForKeyboardFocus(HWND hWnd);
