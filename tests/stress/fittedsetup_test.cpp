// A set-up whose own window fitting resizes the window: the window is held
// outside the system's tracking bounds when the screen is opened anew (as
// after a display-mode change to a smaller desktop), so fitting it to its
// client size makes the system give it another size in the middle of the
// set-up. The dialog must end with one screen at the size the window took,
// no failure shown and nothing leaked.
#include <gtest/gtest.h>

#include <functional>

#include "clientsize.h"
#include "fakeddraw.h"
#include "fakeframe.h"
#include "fakesurface.h"
#include "freesizing.h"
#include "runguard.h"
#include "observedvelmoradlg.h"
#include "stresssession.h"
#include "windowsteps.h"

namespace {

// Gives the window a client area narrower than the system allows.
void MakeNarrow(HWND hWnd)
{
    CFreeSizing freeSizing(hWnd);
    ResizeClientAndPaint(hWnd, 40, 30);
}

} // namespace

TEST(FittedSetUp, ASetUpThatResizesItsWindowEndsWithOneScreenAtTheNewSize)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> setUpAgain;
    };
    FakeDDraw& fake = FakeDDraw::Instance();
    const Case cases[] = {
        {"a size message", [](HWND hWnd) { ::SendMessageW(hWnd, WM_SIZE, SIZE_RESTORED, 0); }},
        {"a display-mode change",
         [&](HWND hWnd) {
             fake.Fail("IDirectDraw7::TestCooperativeLevel", DDERR_WRONGMODE);
             Repaint(hWnd);
         }},
    };
    CRunGuard guard(60000);
    for (const Case& c : cases) {
        guard.Begin(c.what);
        fake.Reset();
        CStressSession session;
        session.Run([&](CObservedVelmoraDlg& dlg) {
            const HWND hWnd = dlg.GetSafeHwnd();
            MakeNarrow(hWnd);
            c.setUpAgain(hWnd);
            RECT rc;
            ::GetClientRect(hWnd, &rc);
            EXPECT_GT(rc.right, 40) << c.what << ": the system widened the window";
            const FakeSurface* pBack = fake.Surface(dlg.m_Screen.BackBuffer());
            ASSERT_NE(nullptr, pBack) << c.what;
            EXPECT_EQ(static_cast<DWORD>(rc.right), pBack->Width()) << c.what;
            EXPECT_EQ(static_cast<DWORD>(rc.bottom), pBack->Height()) << c.what;
            EXPECT_EQ(2, session.NewSurfaces()) << c.what << ": one work and one text surface";

            ResizeClientAndPaint(hWnd, 150, 110);
            Repaint(hWnd);
            EXPECT_EQ("", DisplayDifferences(dlg)) << c.what;
            SystemCommand(hWnd, SC_CLOSE);
        });
        guard.End();
        EXPECT_EQ(0u, session.Boxes().size()) << c.what;
        EXPECT_EQ(0, session.NewSurfaces()) << c.what;
        EXPECT_EQ("", fake.Problems()) << c.what;
    }
}

// The same set-up, failing: the user is told once of each failed set-up, and
// the set-up runs once more at the size the window took whatever failed, so
// that an open screen's back buffer has the client's size. A display-mode
// change that a frame painted under the failure box notices sets up anew.
TEST(FittedSetUp, ASetUpThatResizesItsWindowAndFailsIsReportedOnce)
{
    const std::wstring kInitFailed = L"Failed initializing DirectDraw";
    const std::wstring kTextFailed = L"Failed creating Text Surface";
    struct Case {
        const char* what;
        std::function<void(FakeDDraw&)> inject;
        std::vector<std::wstring> boxes;
        int nInjected;
    };
    const Case cases[] = {
        {"the screen, for good",
         [](FakeDDraw& f) { f.Fail("IDirectDraw7::CreateSurface", DDERR_OUTOFMEMORY, 1, FakeDDraw::kForever); },
         {kInitFailed}, 2},
        {"the text, for good",
         [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::GetDC", DDERR_GENERIC, 1, FakeDDraw::kForever); },
         {kTextFailed}, 1},
        {"the text, with a display-mode change under its box",
         [](FakeDDraw& f) {
             f.Fail("IDirectDrawSurface7::GetDC", DDERR_GENERIC, 1, 2);
             f.Fail("IDirectDraw7::TestCooperativeLevel", DDERR_WRONGMODE);
         },
         {kTextFailed}, 3},
    };
    FakeDDraw& fake = FakeDDraw::Instance();
    CRunGuard guard(60000);
    for (const Case& c : cases) {
        guard.Begin(c.what);
        fake.Reset();
        CStressSession session;
        session.Run([&](CObservedVelmoraDlg& dlg) {
            const HWND hWnd = dlg.GetSafeHwnd();
            MakeNarrow(hWnd);
            c.inject(fake);
            ::SendMessageW(hWnd, WM_SIZE, SIZE_RESTORED, 0);
            if (const FakeSurface* pBack = dlg.m_Screen.IsOpen() ? fake.Surface(dlg.m_Screen.BackBuffer()) : nullptr) {
                const SIZE client = ClientSize(hWnd);
                EXPECT_GT(client.cx, 40) << c.what << ": the system widened the window";
                EXPECT_EQ(static_cast<DWORD>(client.cx), pBack->Width()) << c.what;
                EXPECT_EQ(static_cast<DWORD>(client.cy), pBack->Height()) << c.what;
            }
            SystemCommand(hWnd, SC_CLOSE);
        });
        guard.End();
        EXPECT_GE(fake.InjectedCount(), c.nInjected) << c.what << ": the scripted events took place";
        EXPECT_EQ(c.boxes, session.Boxes()) << c.what;
        EXPECT_EQ(0, session.NewSurfaces()) << c.what;
        EXPECT_EQ("", fake.Problems()) << c.what;
    }
}
