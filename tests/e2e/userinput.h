#pragma once
#include <windows.h>

// Input as the user's keyboard and mouse make it, through SendInput: it goes
// to whichever window has the focus or lies under the pointer.

// Presses and releases a key.
void PressKey(WORD vk);

// Presses a key while a modifier is held: Alt+Space is PressKeyWith(VK_MENU, VK_SPACE).
void PressKeyWith(WORD vkModifier, WORD vk);

// Turns the wheel by whole notches: positive away from the user, negative toward.
void TurnWheel(int notches);

// Moves the pointer to a point of the screen and clicks the left button there.
void ClickAt(POINT pt);

// Presses the left button at one point of the screen, moves the pointer to
// another in small steps and releases it there, as a user drags: on a frame's
// corner the system's sizing loop follows, on the caption its moving loop.
void DragFromTo(POINT from, POINT to);
