// Storms of window messages on the real DirectDraw: the dialog draws and
// presents every frame, holds no more GDI or USER objects and no more memory
// at the end than early on, and shows the right picture throughout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "runguard.h"
#include "storm.h"
#include "observedvelmoradlg.h"
#include "windowsteps.h"

namespace {

// A little more than the heap's own growth between checks.
const SIZE_T kMemorySlack = 4 << 20;

// A fixed sequence of numbers that looks random.
class CSequence {
public:
    explicit CSequence(uint32_t seed) : m_state(seed) {}
    // Returns a number from nLow to nHigh, both included; nHigh must not be below nLow. Next(-4,
    // 4) has a span of 9, so a remainder of 3 gives -1. The state wraps at 32 bits, and its low 8
    // bits are dropped because the lowest ones repeat after very few calls.
    int Next(int nLow, int nHigh)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return nLow + static_cast<int>((m_state >> 8) % static_cast<uint32_t>(nHigh - nLow + 1));
    }

private:
    uint32_t m_state;
};

void ExpectWeathered(const char* pszStorm, const CStorm::Outcome& outcome)
{
    std::printf("%s: %d frames for %d messages; GDI objects %ld -> %ld, USER objects %ld -> %ld, "
                "memory %.1f MiB, at most %.1f MiB\n",
                pszStorm, outcome.nFrames, outcome.nFrameMessages, outcome.nGdiSettled, outcome.nGdiAtEnd,
                outcome.nUserSettled, outcome.nUserAtEnd, outcome.nMemorySettled / 1048576.0,
                outcome.nMemoryPeak / 1048576.0);
    EXPECT_EQ(outcome.nFrameMessages, outcome.nFrames) << "frames missing or extra";
    // Baselines of 0 would let the equalities below pass without anything having been measured.
    EXPECT_GT(outcome.nGdiSettled, 0);
    EXPECT_GT(outcome.nUserSettled, 0);
    EXPECT_GT(outcome.nMemorySettled, 0u);
    EXPECT_EQ(outcome.nGdiSettled, outcome.nGdiAtEnd) << "GDI objects";
    EXPECT_EQ(outcome.nUserSettled, outcome.nUserAtEnd) << "USER objects";
    // Memory may rise by up to 4 MiB, from 30 to 34 MiB for example, whereas the object counts
    // must match exactly.
    EXPECT_LE(outcome.nMemoryPeak, outcome.nMemorySettled + kMemorySlack) << "memory grew";
    for (const std::string& fault : outcome.screenFaults)
        ADD_FAILURE() << fault;
}

} // namespace

TEST(Storms, AThousandSizeChanges)
{
    CRunGuard guard(300000);
    guard.Begin("size storm");
    CSequence sizes(1);
    const CStorm::Outcome outcome = CStorm::Run({1000, 100, 100}, [&](CObservedVelmoraDlg& dlg, int) {
        // Two declarators, so the width is always drawn before the height and each run repeats the
        // same sizes.
        const int cx = sizes.Next(120, 360), cy = sizes.Next(60, 280);
        ResizeClientAndPaint(dlg.GetSafeHwnd(), cx, cy);
        RECT rc;
        ::GetClientRect(dlg.GetSafeHwnd(), &rc);
        // Proves that the window took the requested size. A failed ASSERT leaves only this lambda;
        // the storm goes on with the next step.
        ASSERT_EQ(cx, rc.right);
        ASSERT_EQ(cy, rc.bottom);
    });
    guard.End();
    ExpectWeathered("size storm", outcome);
}

TEST(Storms, AThousandWheelMessages)
{
    CRunGuard guard(300000);
    guard.Begin("wheel storm");
    CSequence deltas(2);
    // The shift the dialog must start with: the first step already expects 16 or 18.
    int nShift = 17;
    const CStorm::Outcome outcome = CStorm::Run({1000, 100, 100}, [&](CObservedVelmoraDlg& dlg, int) {
        const short zDelta = static_cast<short>(deltas.Next(-4, 4) * WHEEL_DELTA);
        SendWheel(dlg.GetSafeHwnd(), zDelta);
        // Only the sign of the delta counts: 480 moves the shift by one, just as 120 does, and 0
        // moves it down. The mask wraps both ways, 31 + 1 to 0 and 0 - 1 to 31.
        nShift = (nShift + (zDelta > 0 ? 1 : -1)) & 31;
        ASSERT_EQ(nShift, dlg.RingShift());
    });
    guard.End();
    ExpectWeathered("wheel storm", outcome);
}

TEST(Storms, AHundredMinimiseAndRestoreCycles)
{
    CRunGuard guard(300000);
    guard.Begin("minimise storm");
    const CStorm::Outcome outcome = CStorm::Run({100, 10, 10}, [&](CObservedVelmoraDlg& dlg, int) {
        const HWND hWnd = dlg.GetSafeHwnd();
        SystemCommand(hWnd, SC_MINIMIZE);
        ASSERT_TRUE(::IsIconic(hWnd));
        Repaint(hWnd);  // minimised: the icon, no frame
        // Each step must end restored, since CStorm::Run then repaints and, after every tenth
        // cycle, compares the rings on the screen.
        SystemCommand(hWnd, SC_RESTORE);
        ASSERT_FALSE(::IsIconic(hWnd));
    });
    guard.End();
    ExpectWeathered("minimise storm", outcome);
}
