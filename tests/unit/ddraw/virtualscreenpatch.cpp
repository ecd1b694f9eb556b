/*
 * Sends GetSystemMetrics to a replacement that answers the four virtual screen metrics from the
 * fake's rectangle.
 */
#include "virtualscreenpatch.h"

#include "fakeddraw.h"

namespace {

// Held outside the class because the static replacement has no instance to ask.
const void* g_pfnGetSystemMetrics = nullptr;

} // namespace

VirtualScreenPatch::VirtualScreenPatch()
    : m_patch("user32.dll", "GetSystemMetrics", reinterpret_cast<const void*>(&SystemMetrics))
{
    g_pfnGetSystemMetrics = m_patch.Original();
}

int WINAPI VirtualScreenPatch::SystemMetrics(int nIndex)
{
    const RECT rc = FakeDDraw::Instance().VirtualScreen();
    switch (nIndex) {
    case SM_XVIRTUALSCREEN:
        return rc.left;
    case SM_YVIRTUALSCREEN:
        return rc.top;
    case SM_CXVIRTUALSCREEN:
        // Edges of -1280 and 1920 give 3200.
        return rc.right - rc.left;
    case SM_CYVIRTUALSCREEN:
        return rc.bottom - rc.top;
    default:
        return reinterpret_cast<int(WINAPI*)(int)>(g_pfnGetSystemMetrics)(nIndex);
    }
}
