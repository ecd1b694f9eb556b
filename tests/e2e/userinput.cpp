#include "userinput.h"

#include <vector>

namespace {

INPUT Key(WORD vk, bool bUp)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Mouse(DWORD dwFlags, DWORD dwData)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    input.mi.mouseData = dwData;
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A move of the pointer to a point of the screen, in the 0 to 65535 scale
// of absolute mouse input, aimed at the middle of the pixel.
INPUT MoveTo(POINT pt)
{
    INPUT input = Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0);
    input.mi.dx = (pt.x * 65536 + 32768) / ::GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (pt.y * 65536 + 32768) / ::GetSystemMetrics(SM_CYSCREEN);
    return input;
}

} // namespace

void PressKey(WORD vk)
{
    Send({Key(vk, false), Key(vk, true)});
}

void PressKeyWith(WORD vkModifier, WORD vk)
{
    Send({Key(vkModifier, false), Key(vk, false), Key(vk, true), Key(vkModifier, true)});
}

void TurnWheel(int notches)
{
    const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
    std::vector<INPUT> inputs;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i)
        inputs.push_back(Mouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta)));
    Send(inputs);
}

void ClickAt(POINT pt)
{
    // Wine moves the X pointer asynchronously: let the move land before the
    // press, and the press (which may start a tracking loop, as on a caption
    // button) before the release.
    ::SetCursorPos(pt.x, pt.y);
    ::Sleep(100);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN, 0)});
    ::Sleep(50);
    Send({Mouse(MOUSEEVENTF_LEFTUP, 0)});
}

void DragFromTo(POINT from, POINT to)
{
    // As in ClickAt, each step lands before the next: the loop that the press
    // starts runs in the other program, in its own time.
    Send({MoveTo(from)});
    ::Sleep(100);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN, 0)});
    ::Sleep(100);
    const int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        Send({MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps})});
        ::Sleep(30);
    }
    ::Sleep(100);
    Send({Mouse(MOUSEEVENTF_LEFTUP, 0)});
}
