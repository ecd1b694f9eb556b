/*
 * Answers the four virtual-screen metrics from a test's function and passes the others to the real
 * GetSystemMetrics. The replacement is static and has no object to ask, so both pointers are
 * shared by the whole file and the latest patch constructed sets them.
 */
#include "virtualscreenpatch.h"

namespace {

const void* g_pfnGetSystemMetrics = nullptr;
CVirtualScreenPatch::VirtualScreenFunction g_pfnVirtualScreen = nullptr;

} // namespace

CVirtualScreenPatch::CVirtualScreenPatch(VirtualScreenFunction pfnVirtualScreen)
    : m_patch("user32.dll", "GetSystemMetrics", reinterpret_cast<const void*>(&SystemMetrics))
{
    g_pfnGetSystemMetrics = m_patch.Original();
    g_pfnVirtualScreen = pfnVirtualScreen;
}

int WINAPI CVirtualScreenPatch::SystemMetrics(int nIndex)
{
    const RECT rc = g_pfnVirtualScreen();
    switch (nIndex) {
    case SM_XVIRTUALSCREEN:
        return rc.left;
    case SM_YVIRTUALSCREEN:
        return rc.top;
    case SM_CXVIRTUALSCREEN:
        return rc.right - rc.left;
    case SM_CYVIRTUALSCREEN:
        return rc.bottom - rc.top;
    default:
        return reinterpret_cast<int(WINAPI*)(int)>(g_pfnGetSystemMetrics)(nIndex);
    }
}
