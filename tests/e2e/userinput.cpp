#include "userinput.h"

#include <vector>

#include "waituntil.h"
#include "windowinfo.h"

namespace {

// Wine answers GetCursorPos from the wine server's record of the pointer
// until that record is 100 ms old, and from the X pointer after that.
const DWORD kServerRecordMs = 100;
// A pointer not at the point this long after its move, well after the X
// pointer is read, lost its warp.
const DWORD kWarpLostMs = 500;

INPUT Key(WORD vk, bool bUp)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Mouse input at a point of the screen, in the 0 to 65535 scale of absolute
// mouse input, aimed at the middle of the pixel.
INPUT MouseAt(POINT pt, DWORD dwFlags, DWORD dwData = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | dwFlags;
    input.mi.mouseData = dwData;
    input.mi.dx = (pt.x * 65536 + 32768) / ::GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (pt.y * 65536 + 32768) / ::GetSystemMetrics(SM_CYSCREEN);
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool InMoveSizeLoop(const GUITHREADINFO& info)
{
    return (info.flags & GUI_INMOVESIZE) != 0;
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

std::string MovePointerTo(POINT pt)
{
    // Wine warps the X pointer only on a move that changes its own record of
    // the pointer, and that record may be at the point already while the X
    // pointer is not: the desktop passes on the crossing event of each warp's
    // grab, with where the pointer was before it, and a moving or sizing loop
    // holds the X pointer while its moves change the record. So each move
    // goes by a neighbouring pixel. A crossing event that comes between the
    // two can still cost the warp: a pointer not at the point well after the
    // X pointer is read is moved once more.
    DWORD dwMovedAt = 0;
    auto move = [&] {
        ::SetCursorPos(pt.x > 0 ? pt.x - 1 : pt.x + 1, pt.y);
        ::SetCursorPos(pt.x, pt.y);
        dwMovedAt = ::GetTickCount();
    };
    move();
    POINT now = {};
    return WaitUntil("the pointer at " + Text(pt), [&] {
        ::GetCursorPos(&now);
        const DWORD dwSince = ::GetTickCount() - dwMovedAt;
        if (now == pt)
            return dwSince > kServerRecordMs;
        if (dwSince > kWarpLostMs)
            move();
        return false;
    }, [&] { return "it at " + Text(now); });
}

std::string TurnWheelAt(POINT pt, int notches)
{
    const std::string problem = MovePointerTo(pt);
    if (!problem.empty())
        return problem;
    const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
    std::vector<INPUT> inputs;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i)
        inputs.push_back(MouseAt(pt, MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta)));
    Send(inputs);
    return std::string();
}

std::string ClickRightAt(POINT pt)
{
    const std::string problem = MovePointerTo(pt);
    if (!problem.empty())
        return problem;
    Send({MouseAt(pt, MOUSEEVENTF_RIGHTDOWN), MouseAt(pt, MOUSEEVENTF_RIGHTUP)});
    return std::string();
}

std::string WaitForThreadInput(HWND hWnd, const std::string& what,
                               const std::function<bool(const GUITHREADINFO&)>& holds)
{
    GUITHREADINFO info = {};
    return WaitUntil(what, [&] {
        info = ThreadInput(hWnd);
        return holds(info);
    }, [&] { return "its thread with " + Text(info); });
}

std::string WaitForKeyboardFocus(HWND hWnd)
{
    return WaitForThreadInput(hWnd, "the window " + Text(hWnd) + " active, with the focus",
                              [hWnd](const GUITHREADINFO& info) {
        return info.hwndActive == hWnd && (info.hwndFocus == hWnd || ::IsChild(hWnd, info.hwndFocus));
    });
}

std::string ClickOnTheFrame(HWND hWnd, POINT pt)
{
    std::string problem = MovePointerTo(pt);
    if (!problem.empty())
        return problem;
    Send({MouseAt(pt, MOUSEEVENTF_LEFTDOWN)});
    problem = WaitForThreadInput(hWnd, "the press tracked, the capture held",
                                 [&](const GUITHREADINFO& info) { return info.hwndCapture == hWnd; });
    Send({MouseAt(pt, MOUSEEVENTF_LEFTUP)});
    return problem;
}

std::string DragFromTo(HWND hWnd, POINT from, POINT to)
{
    std::string problem = MovePointerTo(from);
    if (!problem.empty())
        return problem;
    Send({MouseAt(from, MOUSEEVENTF_LEFTDOWN)});
    problem = WaitForThreadInput(hWnd, "the start of the moving or sizing loop", InMoveSizeLoop);
    // One move to the end, then the release there: Wine merges a move that
    // comes while the loop handles the one before into that one, and so
    // loses it.
    if (problem.empty())
        Send({MouseAt(to, 0)});
    Send({MouseAt(to, MOUSEEVENTF_LEFTUP)});
    if (!problem.empty())
        return problem;
    problem = WaitForThreadInput(hWnd, "the end of the moving or sizing loop",
                                 [](const GUITHREADINFO& info) { return !InMoveSizeLoop(info); });
    if (!problem.empty())
        return problem;
    // The loop held the X pointer at the press.
    return MovePointerTo(to);
}
