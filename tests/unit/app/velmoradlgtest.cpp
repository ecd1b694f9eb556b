#include "velmoradlgtest.h"

#include <deque>

namespace {

std::deque<DWORD> g_ticks;
std::vector<VelmoraDlgTest::IconDraw> g_iconDraws;
const void* g_pfnGetTickCount = nullptr;
const void* g_pfnDrawIcon = nullptr;

} // namespace

VelmoraDlgTest::VelmoraDlgTest()
    : m_tickCount("kernel32.dll", "GetTickCount", reinterpret_cast<const void*>(&TickCount)),
      m_drawIcon("user32.dll", "DrawIcon", reinterpret_cast<const void*>(&DrawIcon))
{
    g_ticks.clear();
    g_iconDraws.clear();
    g_pfnGetTickCount = m_tickCount.Original();
    g_pfnDrawIcon = m_drawIcon.Original();
    EXPECT_TRUE(m_tickCount.IsApplied());
    EXPECT_TRUE(m_drawIcon.IsApplied());
}

VelmoraDlgTest::~VelmoraDlgTest() = default;

void VelmoraDlgTest::ScriptTicks(std::initializer_list<DWORD> ticks)
{
    g_ticks.assign(ticks.begin(), ticks.end());
}

const std::vector<VelmoraDlgTest::IconDraw>& VelmoraDlgTest::IconDraws() const
{
    return g_iconDraws;
}

DWORD WINAPI VelmoraDlgTest::TickCount()
{
    if (g_ticks.empty())
        return reinterpret_cast<DWORD(WINAPI*)()>(g_pfnGetTickCount)();
    const DWORD dwTicks = g_ticks.front();
    g_ticks.pop_front();
    FakeDDraw::Instance().Note("GetTickCount");
    return dwTicks;
}

BOOL WINAPI VelmoraDlgTest::DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    g_iconDraws.push_back({hdc, x, y, hIcon});
    return reinterpret_cast<BOOL(WINAPI*)(HDC, int, int, HICON)>(g_pfnDrawIcon)(hdc, x, y, hIcon);
}
