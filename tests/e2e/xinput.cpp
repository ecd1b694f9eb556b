#include "xinput.h"

#include "waituntil.h"
#include "windowinfo.h"

namespace {

// Farther than a window manager's drag threshold (openbox's is 8 pixels).
const LONG kDragStartPx = 16;
// A move to the end of a drag that has had no effect this long after it was
// sent came before the manager took the drag, and is sent once more.
const DWORD kMoveLostMs = 500;

std::string XDoTool(const std::string& arguments)
{
    // Wine starts a Linux program given by its path.
    std::wstring commandLine = L"/usr/bin/xdotool ";
    commandLine.append(arguments.begin(), arguments.end());
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return "cannot start xdotool " + arguments + ", error " + std::to_string(::GetLastError());
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return std::string();
}

std::string At(POINT pt)
{
    return std::to_string(pt.x) + " " + std::to_string(pt.y);
}

// Waits until the X pointer is at the point: xdotool has sent what came
// before that move. Wine reads the X pointer once its own record is old.
std::string WaitForThePointerAt(POINT pt)
{
    POINT now = {};
    return WaitUntil("the pointer at " + Text(pt), [&] {
        ::GetCursorPos(&now);
        return now == pt;
    }, [&] { return "it at " + Text(now); });
}

} // namespace

std::string XPressKey(const char* keys)
{
    return XDoTool(std::string("key ") + keys);
}

std::string XClickRightAt(POINT pt)
{
    return XDoTool("mousemove " + At(pt) + " click 3");
}

std::string XDragFromTo(POINT from, POINT to, const std::string& what, const std::function<bool()>& done)
{
    const POINT started = {from.x + (to.x > from.x ? kDragStartPx : -kDragStartPx),
                           from.y + (to.y > from.y ? kDragStartPx : -kDragStartPx)};
    std::string problem = XDoTool("mousemove " + At(from) + " mousedown 1 mousemove " + At(started));
    if (problem.empty())
        problem = WaitForThePointerAt(started);
    if (!problem.empty())
        return problem;
    // The manager takes the drag once it has handled the first move; a move
    // that reaches it before is lost. Each move goes by a neighbouring pixel,
    // so that a repeated one moves the pointer too.
    const POINT beside = {to.x - 1, to.y};
    DWORD dwSentAt = ::GetTickCount() - kMoveLostMs;
    problem = WaitUntil(what, [&] {
        if (done())
            return true;
        if (::GetTickCount() - dwSentAt >= kMoveLostMs) {
            XDoTool("mousemove " + At(beside) + " mousemove " + At(to));
            dwSentAt = ::GetTickCount();
        }
        return false;
    }, [] { return std::string("the drag not done"); });
    // The release, then a move that shows it has been sent.
    const std::string released = XDoTool("mouseup 1 mousemove " + At(beside));
    if (!problem.empty())
        return problem;
    return released.empty() ? WaitForThePointerAt(beside) : released;
}
