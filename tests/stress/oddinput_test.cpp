// Odd and bad input on Wine's DirectDraw: messages with arbitrary values,
// the whole range of wheel deltas, arbitrary system commands, paints while
// minimised and client areas of no width, no height or a single pixel. The
// dialog must come through each and show the right picture afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "freesizing.h"
#include "messagecounter.h"
#include "modaltask.h"
#include "resource.h"
#include "runguard.h"
#include "screenframe.h"
#include "observedvelmoradlg.h"
#include "stresssession.h"
#include "windowsteps.h"

namespace {

// Runs the dialog with test steps inside its loop and closes it after them.
// Expects the screen to show the rings at the end, every CDDSurface object
// gone afterwards, and the message boxes given.
void RunSession(const std::vector<std::wstring>& expectedBoxes, const std::function<void(CObservedVelmoraDlg&)>& steps)
{
    CRunGuard guard(240000);
    guard.Begin(::testing::UnitTest::GetInstance()->current_test_info()->name());
    CStressSession session;
    session.Run([&](CObservedVelmoraDlg& dlg) {
        steps(dlg);
        ResizeClientAndPaint(dlg.GetSafeHwnd(), 203, 151);
        EXPECT_EQ("", CScreenFrame(dlg).WaitForRings());
        SystemCommand(dlg.GetSafeHwnd(), SC_CLOSE);
    });
    guard.End();
    EXPECT_EQ(expectedBoxes, session.Boxes());
    EXPECT_EQ(0, session.NewSurfaces());
}

// A fixed sequence of numbers that looks random.
uint32_t Scramble(uint32_t n)
{
    n = (n ^ 61) ^ (n >> 16);
    n *= 9;
    n ^= n >> 4;
    n *= 0x27d4eb2d;
    return n ^ (n >> 15);
}

} // namespace

TEST(OddInput, SizeAndMoveMessagesWithArbitraryValues)
{
    RunSession({}, [](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClientAndPaint(hWnd, 160, 120);
        CMessageCounter counter(hWnd);
        const int nFramesBefore = dlg.Renders();
        for (uint32_t i = 0; i < 1000; ++i) {
            // The values are not looked at: the real client area and place count.
            const uint32_t r = Scramble(i);
            if (i % 5 == 0)
                ::SendMessageW(hWnd, WM_SIZE, r % 5, static_cast<LPARAM>(Scramble(r)));
            else
                ::SendMessageW(hWnd, WM_MOVE, 0, static_cast<LPARAM>(r));
        }
        Repaint(hWnd);
        EXPECT_EQ(counter.FrameMessages(), dlg.Renders() - nFramesBefore);
    });
}

TEST(OddInput, WheelDeltasAcrossTheirWholeRange)
{
    RunSession({}, [](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClientAndPaint(hWnd, 160, 120);
        // Every 61st delta, and those at the ends and around 0 and one notch.
        std::vector<int> deltas = {-32768, -32767, -121, -120, -119, -1, 0, 1, 119, 120, 121, 32766, 32767};
        for (int d = -32768; d <= 32767; d += 61)
            deltas.push_back(d);
        int nShift = dlg.RingShift();
        const int nFramesBefore = dlg.Renders();
        for (int d : deltas) {
            SendWheel(hWnd, static_cast<short>(d));
            nShift = (nShift + (d > 0 ? 1 : -1)) & 31;
            ASSERT_EQ(nShift, dlg.RingShift()) << "delta " << d;
        }
        EXPECT_EQ(static_cast<int>(deltas.size()), dlg.Renders() - nFramesBefore);
    });
}

TEST(OddInput, ArbitrarySystemCommands)
{
    // Left out: those that end the dialog, move or size the window, or start
    // a loop of the system's own (menus, moving, sizing, help mode, task list,
    // screen saver). The About entry's ids open the About box, closed again.
    const UINT kLeftOut[] = {SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE, SC_MOUSEMENU, SC_KEYMENU,
                             SC_RESTORE, SC_TASKLIST, SC_SCREENSAVE, SC_CONTEXTHELP};
    RunSession({}, [&](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClientAndPaint(hWnd, 160, 120);
        RECT rcBefore;
        ::GetWindowRect(hWnd, &rcBefore);
        CMessageCounter counter(hWnd);
        const int nFramesBefore = dlg.Renders();
        int nAbout = 0;
        for (UINT nID = 0; nID <= 0xFFFF; ++nID) {
            const UINT nCommand = nID & 0xFFF0;
            if (std::find(std::begin(kLeftOut), std::end(kLeftOut), nCommand) != std::end(kLeftOut))
                continue;
            if (nCommand == IDM_ABOUTBOX) {
                CModalTask close([&] {
                    nAbout += FindOwnedDialog(hWnd) != nullptr;
                    ::PostMessageW(FindOwnedDialog(hWnd), WM_COMMAND, IDOK, 0);
                });
                SystemCommand(hWnd, nID);
                continue;
            }
            ::SendMessageW(hWnd, WM_SYSCOMMAND, nID, 0);
        }
        Repaint(hWnd);
        EXPECT_EQ(16, nAbout);
        EXPECT_EQ(counter.FrameMessages(), dlg.Renders() - nFramesBefore);
        RECT rcAfter;
        ::GetWindowRect(hWnd, &rcAfter);
        EXPECT_TRUE(::EqualRect(&rcBefore, &rcAfter));
    });
}

TEST(OddInput, PaintsWhileMinimised)
{
    RunSession({}, [](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        SystemCommand(hWnd, SC_MINIMIZE);
        const int nFramesMinimised = dlg.Renders();
        for (int i = 0; i < 100; ++i) {
            Repaint(hWnd);
            ::SendMessageW(hWnd, WM_PAINT, 0, 0);  // with nothing to paint
            ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        }
        EXPECT_EQ(nFramesMinimised, dlg.Renders()) << "a minimised window draws its icon, no frame";
        SystemCommand(hWnd, SC_RESTORE);
        EXPECT_GT(dlg.Renders(), nFramesMinimised);
    });
}

TEST(OddInput, ClientAreasOfNoWidthNoHeightAndOnePixel)
{
    struct Case {
        const char* what;
        int cx, cy;
        int nFrames;       // frames drawn by the size message
        int nBoxes;        // message boxes the set-up shows
    };
    // No height: nothing is set up anew, and the frame is drawn with what is
    // left. No width: the back buffer cannot be made, so the set-up fails and
    // nothing is drawn. A sane size afterwards sets everything up again.
    const Case cases[] = {
        {"no height", 160, 0, 1, 0},
        {"no width and no height", 0, 0, 1, 0},
        {"no width", 0, 120, 0, 1},
        {"one pixel", 1, 1, 1, 0},
    };
    std::vector<std::wstring> expectedBoxes;
    for (const Case& c : cases)
        expectedBoxes.insert(expectedBoxes.end(), c.nBoxes, L"Failed initializing DirectDraw");
    RunSession(expectedBoxes, [&](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        CFreeSizing freeSizing(hWnd);
        for (const Case& c : cases) {
            const int nFramesBefore = dlg.Renders();
            ResizeClientAndPaint(hWnd, c.cx, c.cy);
            RECT rc;
            ::GetClientRect(hWnd, &rc);
            ASSERT_EQ(c.cx, rc.right) << c.what;
            ASSERT_EQ(c.cy, rc.bottom) << c.what;
            EXPECT_EQ(c.nFrames, dlg.Renders() - nFramesBefore) << c.what;
            Repaint(hWnd);

            ResizeClientAndPaint(hWnd, 180, 130);
            EXPECT_EQ("", CScreenFrame(dlg).WaitForRings()) << "after " << c.what;
        }
    });
}
