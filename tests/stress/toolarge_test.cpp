// A client area too large for any surface, on the fake DirectDraw, which
// refuses it at creation. Wine's DirectDraw makes such surfaces without
// complaint and only fails to find their memory when they are first used:
// that case, a lock at the set-up refused, is the e2e tests'.
#include <gtest/gtest.h>

#include "fakeddraw.h"
#include "fakeframe.h"
#include "freesizing.h"
#include "runguard.h"
#include "observedvelmoradlg.h"
#include "stresssession.h"
#include "windowsteps.h"

TEST(TooLarge, TheSetUpFailsWithItsMessageAndTheNextSaneSizeRecovers)
{
    CRunGuard guard(60000);
    guard.Begin("a client area too large for a surface");
    FakeDDraw& fake = FakeDDraw::Instance();
    fake.Reset();
    CStressSession session;
    session.Run([&](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        CFreeSizing freeSizing(hWnd);
        const int nFrames = dlg.Renders();
        ResizeClientAndPaint(hWnd, 30000, 30000);  // 3.6 GB at 32 bits per pixel
        Repaint(hWnd);
        EXPECT_EQ(nullptr, dlg.m_Screen.BackBuffer());
        EXPECT_EQ(nFrames, dlg.Renders()) << "nothing to draw into";

        ResizeClientAndPaint(hWnd, 150, 110);
        Repaint(hWnd);
        EXPECT_EQ("", DisplayDifferences(dlg));
        SystemCommand(hWnd, SC_CLOSE);
    });
    guard.End();
    EXPECT_EQ(std::vector<std::wstring>{L"Failed initializing DirectDraw"}, session.Boxes());
    EXPECT_EQ(0, session.NewSurfaces());
    EXPECT_EQ("", fake.Problems());
}
