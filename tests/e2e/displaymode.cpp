/*
 * Reads, changes and restores the display's mode, and waits until this process sees the new one.
 * Modes are compared as text, so one string serves both as the test and in the message. A change
 * and the way back go in the same order: park the pointer, ask for the mode, wait for it. Problems
 * come back as strings, empty for success; the destructor can return none, so it prints its own to
 * stderr.
 */
#include "displaymode.h"

#include <algorithm>
#include <cstdio>

#include "display.h"
#include "userinput.h"
#include "waituntil.h"

namespace {

std::string ModeText(LONG cx, LONG cy, DWORD dwBits)
{
    return std::to_string(cx) + "x" + std::to_string(cy) + " at " + std::to_string(dwBits) + " bits";
}

// The mode as this process sees it.
std::string SeenMode()
{
    return ModeText(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                    DisplayPixelFormat().dwRGBBitCount);
}

std::string WaitForMode(DWORD dwWidth, DWORD dwHeight, DWORD dwBits)
{
    const std::string wanted = ModeText(static_cast<LONG>(dwWidth), static_cast<LONG>(dwHeight), dwBits);
    // Kept outside the lambdas so that a failed wait can name the last mode read.
    std::string seen;
    return WaitUntil("the mode " + wanted, [&] {
        seen = SeenMode();
        return seen == wanted;
    }, [&] { return seen; });
}

// Puts the pointer inside both the mode at hand and the one of that size.
std::string ParkPointerFor(DWORD dwWidth, DWORD dwHeight)
{
    // Going from 1024 to 768 wide gives 768 and so x = 384, a point inside both widths.
    const LONG cx = std::min<LONG>(::GetSystemMetrics(SM_CXSCREEN), static_cast<LONG>(dwWidth));
    const LONG cy = std::min<LONG>(::GetSystemMetrics(SM_CYSCREEN), static_cast<LONG>(dwHeight));
    return MovePointerTo({cx / 2, cy / 2});
}

} // namespace

DisplayMode::DisplayMode() : m_start()
{
    // Windows reads dmSize to know which DEVMODEW it fills, so it is set before the call.
    m_start.dmSize = sizeof m_start;
    ::EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &m_start);
}

DisplayMode::~DisplayMode()
{
    const DWORD w = m_start.dmPelsWidth, h = m_start.dmPelsHeight, bits = m_start.dmBitsPerPel;
    if (SeenMode() == ModeText(static_cast<LONG>(w), static_cast<LONG>(h), bits))
        return;
    // Back to the mode kept in the registry, the one the display started in.
    std::string problem = ParkPointerFor(w, h);
    // Change passes no flag that would store its mode, so the registry still holds the earlier one
    // for this call to apply.
    if (problem.empty() && ::ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr) != DISP_CHANGE_SUCCESSFUL)
        problem = "the start's mode was refused";
    if (problem.empty())
        problem = WaitForMode(w, h, bits);
    if (!problem.empty())
        std::fprintf(stderr, "the display's mode is not back: %s\n", problem.c_str());
}

std::string DisplayMode::Change(DWORD dwWidth, DWORD dwHeight, DWORD dwBits)
{
    const std::string problem = ParkPointerFor(dwWidth, dwHeight);
    if (!problem.empty())
        return "before the change: " + problem;
    DEVMODEW dm = {};
    dm.dmSize = sizeof dm;
    dm.dmPelsWidth = dwWidth;
    dm.dmPelsHeight = dwHeight;
    dm.dmBitsPerPel = dwBits;
    // Only the members named here count; the rest of the mode is left to the system.
    dm.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
    const LONG result = ::ChangeDisplaySettingsExW(nullptr, &dm, nullptr, 0, nullptr);
    if (result != DISP_CHANGE_SUCCESSFUL)
        return "the mode was refused: " + std::to_string(result);
    return WaitForMode(dwWidth, dwHeight, dwBits);
}
