/*
 * Checks how a screen opens in a window, what it holds after each step that can fail, how it
 * releases and how its client rectangle follows the window. One log takes both the fake
 * DirectDraw's calls and the window's style and position messages, so their order can be compared
 * across the two. An opening releases what the screen held, creates DirectDraw, sets the
 * cooperative level, reshapes the window, creates the surfaces and attaches the clipper last. The
 * target window and the client rectangle change only when all of that succeeded, which the failure
 * tests rely on.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "clientsize.h"
#include "ddscreen.h"
#include "fakeclipper.h"
#include "fakeddrawfixture.h"
#include "fakesurface.h"
#include "importpatch.h"
#include "testwindow.h"
#include "windowinfo.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The bits an opening adds to the window's style. It is a LONG to match the type in which the
// tests read a style.
const LONG kFrameBits = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;

// Builds the text of a style message as the log holds it. The tests compare whole strings, so the
// wording and the hexadecimal form must match the log's exactly.
std::string StyleNote(LONG style)
{
    char text[64];
    std::snprintf(text, sizeof(text), "WM_STYLECHANGED style=0x%lx", style);
    return text;
}

// The same for a position message. The value of after is the insert-after handle as a number, so
// -2 stands for HWND_NOTOPMOST. Coordinates or sizes that the flags tell Windows to ignore are
// expected as 0.
std::string PosNote(UINT flags, long after, int x, int y, int cx, int cy)
{
    char text[128];
    std::snprintf(text, sizeof(text), "WM_WINDOWPOSCHANGING flags=0x%x after=%ld x=%d y=%d cx=%d cy=%d",
                  flags, after, x, y, cx, cy);
    return text;
}

// Asked of the system each time, because the place and size of the taskbar differ between
// machines.
RECT WorkArea()
{
    RECT rc;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// Stand-ins for a platform read that fails: they leave a value in the record
// that, taken for a result, would move the window far away.
const RECT kPoison = {3000, 2000, 3100, 2100};

// Takes the place of the system function, so it needs the same signature and calling convention.
// It writes a RECT whatever the action asked for, so only calls that pass room for one may reach
// it while it is patched in.
BOOL WINAPI FailingSystemParametersInfoA(UINT /*uiAction*/, UINT /*uiParam*/, PVOID pvParam, UINT /*fWinIni*/)
{
    *static_cast<RECT*>(pvParam) = kPoison;
    return FALSE;
}

// Fails for every window, not just the one under test, so a patch with it has to end before a test
// reads positions itself.
BOOL WINAPI FailingGetWindowRect(HWND /*hWnd*/, LPRECT lpRect)
{
    *lpRect = kPoison;
    return FALSE;
}

using DDScreenOpenTest = FakeDDrawFixture;

TEST_F(DDScreenOpenTest, OpenWindowedWorksOnTheWindowBetweenCooperativeLevelAndSurfaces)
{
    TestWindow::Options options;
    options.dwStyle = WS_POPUP | WS_CLIPCHILDREN;
    // Lies inside the work area, so the position message expected below carries the same corner,
    // (100, 120).
    options.rcWindow = {100, 120, 420, 340};
    TestWindow window(options);
    CDDScreen screen;
    // Worked out before the opening changes the window: the popup bit goes, the frame bits come,
    // and WS_CLIPCHILDREN has to survive.
    const LONG style = (window.Style() & ~WS_POPUP) | kFrameBits;

    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));

    // Grows the client size by the frame of the new style, not of the old one. A popup has no
    // frame, so the old style would give too small a window.
    RECT outer = {0, 0, 200, 100};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    IDirectDraw7* dd = screen.DirectDrawObject();
    IDirectDrawSurface7* primary = screen.PrimarySurface();
    IDirectDrawSurface7* back = screen.BackBuffer();
    // Fatal, since the next line goes through the clipper.
    ASSERT_NE(nullptr, fake.Surface(primary)->Clipper());
    IUnknown* clipper = fake.Surface(primary)->Clipper()->Unknown();
    // The style comes before the size, because the size depends on the frame. Then the window
    // leaves the topmost group and is placed, and only after that do surfaces appear. The placing
    // is sent even though the window already lies in the work area.
    EXPECT_THAT(fake.CallNames(),
                ElementsAre("DirectDrawCreateEx", fake.CallName(dd, "SetCooperativeLevel"), StyleNote(style),
                            PosNote(SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, 0, 0, 0,
                                    outer.right - outer.left, outer.bottom - outer.top),
                            PosNote(SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE, -2, 0, 0, 0, 0),
                            PosNote(SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, 0, 100, 120, 0, 0),
                            fake.CallName(dd, "CreateSurface"), fake.CallName(primary, "GetSurfaceDesc"),
                            fake.CallName(dd, "CreateSurface"), fake.CallName(back, "Lock"),
                            fake.CallName(back, "Unlock"),
                            fake.CallName(dd, "CreateClipper"), fake.CallName(clipper, "SetHWnd"),
                            fake.CallName(primary, "SetClipper"), fake.CallName(clipper, "Release")));

    // The indices follow the sequence above: 1 is the cooperative level, 2 to 5 are window
    // messages, 6 to 10 belong to the surfaces and 11 to 14 to the clipper. A step added to the
    // opening shifts all later ones.
    const std::vector<FakeCall>& calls = fake.Calls();
    EXPECT_EQ(window.Handle(), calls[1].hwnd);
    EXPECT_EQ(DWORD(DDSCL_NORMAL), calls[1].flags);
    // Primary surface: capabilities only.
    EXPECT_EQ(124u, calls[6].size);
    EXPECT_EQ(DWORD(DDSD_CAPS), calls[6].flags);
    EXPECT_EQ(DWORD(DDSCAPS_PRIMARYSURFACE), calls[6].caps);
    // The primary surface's bounds, which every present keeps to.
    EXPECT_EQ(124u, calls[7].size);
    // Back buffer: the client size, no pixel format.
    EXPECT_EQ(124u, calls[8].size);
    EXPECT_EQ(DWORD(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH), calls[8].flags);
    // The second capability lets Direct3D use the back buffer as a render target.
    EXPECT_EQ(DWORD(DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE), calls[8].caps);
    EXPECT_EQ(200u, calls[8].width);
    EXPECT_EQ(100u, calls[8].height);
    // Its memory had at once, whole: a platform that makes it on first use
    // tells here when it cannot be had.
    EXPECT_EQ(124u, calls[9].size);
    // No rectangle means that the whole surface is locked.
    EXPECT_FALSE(calls[9].hasRect);
    EXPECT_EQ(0u, calls[11].flags);
    EXPECT_EQ(0u, calls[12].flags);
    EXPECT_EQ(window.Handle(), calls[12].hwnd);
    EXPECT_EQ(fake.IdOf(clipper), calls[13].other);
    // The primary surface holds the clipper now; the screen holds none.
    EXPECT_EQ(1, calls[14].result);

    EXPECT_EQ(window.Handle(), screen.TargetWindow());
    EXPECT_EQ(ClientOnScreen(window.Handle()), screen.ClientRectOnScreen());
}

TEST_F(DDScreenOpenTest, OpenWindowedKeepsTheClientSizeWhateverTheFrame)
{
    struct Case {
        const char* name;
        DWORD dwStyle;
        DWORD dwExStyle;
        bool bMenu;
    };
    // The client size comes out right only when the outer size allows for the menu bar and the
    // extended style. A tool window has a smaller caption, and a client edge adds a border on each
    // side.
    const Case cases[] = {
        {"popup", WS_POPUP, 0, false},
        {"overlapped with menu", WS_OVERLAPPEDWINDOW, 0, true},
        {"tool window", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, false},
        {"client edge and menu", WS_CAPTION | WS_SYSMENU, WS_EX_CLIENTEDGE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow::Options options;
        // WS_CLIPSIBLINGS has no part in the frame, so it can show that an opening keeps bits it
        // does not own.
        options.dwStyle = c.dwStyle | WS_CLIPSIBLINGS;
        options.dwExStyle = c.dwExStyle;
        options.bMenu = c.bMenu;
        TestWindow window(options);
        CDDScreen screen;

        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 240, 130));

        const SIZE client = window.ClientSize();
        EXPECT_EQ(240, client.cx);
        EXPECT_EQ(130, client.cy);
        // The popup bit goes, the frame bits come, the other bits stay.
        EXPECT_EQ(0, window.Style() & WS_POPUP);
        EXPECT_EQ(kFrameBits, window.Style() & kFrameBits);
        EXPECT_EQ(WS_CLIPSIBLINGS, window.Style() & WS_CLIPSIBLINGS);
    }
}

TEST_F(DDScreenOpenTest, OpenWindowedMovesOnlyTheLeftAndTopEdgesIntoTheWorkArea)
{
    const RECT work = WorkArea();
    struct Case {
        const char* name;
        POINT from;
        POINT to;
    };
    // Only a coordinate below the work area's left or top is raised to it, each on its own: 50
    // pixels too far left moves the left edge and leaves the top at 70 below. Reaching over the
    // right or bottom edge is left as it is.
    const Case cases[] = {
        {"left of the work area", {work.left - 50, work.top + 70}, {work.left, work.top + 70}},
        {"above the work area", {work.left + 60, work.top - 30}, {work.left + 60, work.top}},
        {"left and above", {work.left - 5, work.top - 5}, {work.left, work.top}},
        {"over the right and bottom edges", {work.right - 40, work.bottom - 30}, {work.right - 40, work.bottom - 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow::Options options;
        options.dwStyle = WS_OVERLAPPEDWINDOW;
        options.rcWindow = {c.from.x, c.from.y, c.from.x + 300, c.from.y + 200};
        TestWindow window(options);
        CDDScreen screen;

        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 280, 150));

        const RECT rc = window.WindowRect();
        EXPECT_EQ(c.to.x, rc.left);
        EXPECT_EQ(c.to.y, rc.top);
        EXPECT_EQ(ClientOnScreen(window.Handle()), screen.ClientRectOnScreen());
    }
}

TEST_F(DDScreenOpenTest, OpenWindowedLeavesThePlaceAloneWhenItCannotReadTheWorkAreaOrTheWindow)
{
    struct Case {
        const char* function;
        const void* replacement;
    };
    // The opening needs both rectangles to decide on a move. Each case makes one of the two reads
    // fail and leaves the other working.
    const Case cases[] = {
        {"SystemParametersInfoA", reinterpret_cast<const void*>(&FailingSystemParametersInfoA)},
        {"GetWindowRect", reinterpret_cast<const void*>(&FailingGetWindowRect)},
    };
    const RECT work = WorkArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Clears what the case before left on the fake, as every case opens a screen of its own.
        fake.Reset();
        TestWindow::Options options;
        options.dwStyle = WS_OVERLAPPEDWINDOW;
        // Starts 50 pixels left of and 30 above the work area, so a move made in spite of the
        // failed read would show.
        options.rcWindow = {work.left - 50, work.top - 30, work.left + 250, work.top + 170};
        TestWindow window(options);
        CDDScreen screen;
        {
            // The patch ends with this block, so the checks after it read the window through the
            // real functions.
            CImportPatch patch("user32.dll", c.function, c.replacement);
            ASSERT_TRUE(patch.IsApplied());

            // A read that fails costs only the placing. The opening itself still succeeds, and the
            // client size is still set.
            ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 280, 150));
        }

        const RECT rc = window.WindowRect();
        EXPECT_EQ(work.left - 50, rc.left);
        EXPECT_EQ(work.top - 30, rc.top);
        EXPECT_EQ(280, window.ClientSize().cx);
        // 0x15 is SWP_NOSIZE, SWP_NOZORDER and SWP_NOACTIVATE together, the flags of the move into
        // the work area. No such message may appear, not even one that names the place the window
        // already has.
        for (const std::string& name : fake.CallNames())
            EXPECT_EQ(std::string::npos, name.find("flags=0x15")) << name;
        EXPECT_EQ(ClientOnScreen(window.Handle()), screen.ClientRectOnScreen());
    }
}

// The system places a maximised window so that its client area fills the
// work area, its borders just past the edges; the opening leaves that alone.
TEST_F(DDScreenOpenTest, OpenWindowedLeavesAMaximisedWindowWhereTheSystemPutIt)
{
    TestWindow::Options options;
    options.dwStyle = WS_OVERLAPPEDWINDOW;
    TestWindow window(options);
    ShowWindow(window.Handle(), SW_MAXIMIZE);
    const RECT maximised = window.WindowRect();
    const SIZE client = window.ClientSize();
    // The left border must lie past the work area's edge, or a move to that edge would change
    // nothing and the test could not see it.
    ASSERT_LT(maximised.left, WorkArea().left);
    CDDScreen screen;
    fake.ClearLog();

    // Opens with the client size that the maximised window already has, so there is no reason for
    // a resize either.
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));

    EXPECT_TRUE(IsZoomed(window.Handle()));
    EXPECT_EQ(maximised, window.WindowRect());
    std::vector<std::string> placements;
    for (const std::string& name : fake.CallNames())
        if (name.find("WM_WINDOWPOSCHANGING") == 0)
            placements.push_back(name);
    // Just the message that takes the window out of the topmost group remains, and it neither
    // moves nor sizes. The sizing and the placing of an ordinary opening are both absent.
    EXPECT_THAT(placements, ElementsAre(PosNote(SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE, -2, 0, 0, 0, 0)));
    EXPECT_EQ(ClientOnScreen(window.Handle()), screen.ClientRectOnScreen());
}

TEST_F(DDScreenOpenTest, SecondOpeningReleasesEverythingOfTheFirstBeforeCreatingAnything)
{
    TestWindow window;
    CDDScreen screen;
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
    IDirectDraw7* dd = screen.DirectDrawObject();
    IDirectDrawSurface7* primary = screen.PrimarySurface();
    IDirectDrawSurface7* back = screen.BackBuffer();
    FakeClipper* clipper = fake.Surface(primary)->Clipper();
    // The index at which the second opening's calls begin. The log is not cleared, so everything
    // of that opening is counted from here.
    const size_t first = fake.Calls().size();

    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));

    const std::vector<std::string> names = fake.CallNames(first);
    // Makes sure that the five entries exist before iterators are taken over them.
    ASSERT_GE(names.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(names.begin(), names.begin() + 5),
                ElementsAre(fake.CallName(back, "Release"), fake.CallName(primary, "Release"),
                            fake.CallName(dd, "SetCooperativeLevel"), fake.CallName(dd, "Release"),
                            "DirectDrawCreateEx"));
    // Each release gave back the last reference, the clipper's included.
    for (size_t i : {first, first + 1, first + 3})
        EXPECT_EQ(0, fake.Calls()[i].result) << fake.Calls()[i].ToString();
    EXPECT_EQ(0u, clipper->Refs());
    EXPECT_EQ(window.Handle(), fake.Calls()[first + 2].hwnd);

    EXPECT_NE(fake.IdOf(dd), fake.IdOf(screen.DirectDrawObject()));
    EXPECT_EQ(4, fake.LiveCount()); // DirectDraw, two surfaces and the clipper held by the primary
}

// Counts the openings' calls of ReleaseAll through the virtual dispatch.
class CountingScreen : public CDDScreen {
public:
    // Counts and then does the real release, so the openings behave just as on a plain screen.
    HRESULT ReleaseAll() override
    {
        ++m_nReleaseAll;
        return CDDScreen::ReleaseAll();
    }
    int m_nReleaseAll = 0;
};

TEST_F(DDScreenOpenTest, OpenWindowedStartsWithTheVirtualReleaseAll)
{
    TestWindow window;
    CountingScreen screen;

    // Even an opening whose very first creation fails has released before it, so the count is 1
    // after the failure and 2 after the next try.
    fake.Fail("DirectDrawCreateEx", DDERR_GENERIC);
    EXPECT_EQ(E_FAIL, screen.OpenWindowed(window.Handle(), 200, 100));
    EXPECT_EQ(1, screen.m_nReleaseAll);
    EXPECT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
    EXPECT_EQ(2, screen.m_nReleaseAll);
}

TEST_F(DDScreenOpenTest, FailingStepReturnsE_FAILAndKeepsWhatWasCreated)
{
    // The three flags tell which objects the screen still holds after the failure, and
    // windowTouched tells whether the opening got as far as reshaping the window.
    struct Case {
        const char* failing;
        int nth;
        bool dd, primary, back; // held afterwards
        bool windowTouched;
    };
    // The window changes after the cooperative level and before the first surface, so only the
    // first two cases leave it alone. A surface whose creation succeeded stays held even when
    // reading its bounds or locking it fails, as in the GetSurfaceDesc and Lock cases.
    const Case cases[] = {
        {"DirectDrawCreateEx", 1, false, false, false, false},
        {"IDirectDraw7::SetCooperativeLevel", 1, true, false, false, false},
        {"IDirectDraw7::CreateSurface", 1, true, false, false, true},
        {"IDirectDrawSurface7::GetSurfaceDesc", 1, true, true, false, true},
        {"IDirectDraw7::CreateSurface", 2, true, true, false, true},
        {"IDirectDrawSurface7::Lock", 1, true, true, true, true},  // the back buffer's memory
        {"IDirectDraw7::CreateClipper", 1, true, true, true, true},
        {"IDirectDrawClipper::SetHWnd", 1, true, true, true, true},
        {"IDirectDrawSurface7::SetClipper", 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " #" + std::to_string(c.nth));
        fake.Reset();
        TestWindow::Options options;
        options.dwStyle = WS_POPUP;
        options.rcWindow = {-40, -20, 260, 180}; // a move into the work area shows
        TestWindow window(options);
        // Read before the opening, for the cases in which the window must stay as it was.
        const LONG styleBefore = window.Style();
        {
            // The inner block ends the screen before the final check, while its window still
            // exists. What the failed opening kept has to be freed by the screen's destructor.
            CDDScreen screen;
            fake.Fail(c.failing, DDERR_OUTOFMEMORY, c.nth);

            EXPECT_EQ(E_FAIL, screen.OpenWindowed(window.Handle(), 200, 100));

            EXPECT_EQ(c.dd, screen.DirectDrawObject() != nullptr);
            EXPECT_EQ(c.primary, screen.PrimarySurface() != nullptr);
            // The flags add up as 0 or 1, so a failed GetSurfaceDesc leaves 1 + 1 + 0 = 2 live
            // objects. A clipper still alive would make the count one too high.
            EXPECT_EQ(c.back, screen.BackBuffer() != nullptr);
            // No clipper is left behind, and none is attached.
            EXPECT_EQ(c.dd + c.primary + c.back, fake.LiveCount());
            if (c.primary) {
                EXPECT_EQ(nullptr, fake.Surface(screen.PrimarySurface())->Clipper());
            }
            // A first opening that fails leaves the screen without a target window and with an
            // empty rectangle, however far it got.
            EXPECT_EQ(nullptr, screen.TargetWindow());
            EXPECT_EQ((RECT{0, 0, 0, 0}), screen.ClientRectOnScreen());

            const RECT rc = window.WindowRect();
            if (c.windowTouched) {
                EXPECT_EQ(kFrameBits, window.Style() & kFrameBits);
                EXPECT_EQ(200, window.ClientSize().cx);
                EXPECT_EQ(100, window.ClientSize().cy);
                // The window began at (-40, -20), so finding it at the work area's corner proves
                // that the placing step ran before the failure.
                EXPECT_EQ(WorkArea().left, rc.left);
                EXPECT_EQ(WorkArea().top, rc.top);
            } else {
                EXPECT_EQ(styleBefore, window.Style());
                EXPECT_EQ((RECT{-40, -20, 260, 180}), rc);
            }
        }
        ExpectAllReleased();
    }
}

TEST_F(DDScreenOpenTest, FailedReopeningKeepsTheEarlierWindowAndRectangle)
{
    TestWindow first;
    TestWindow::Options options;
    options.rcWindow = {500, 400, 800, 600};
    TestWindow second(options);
    CDDScreen screen;
    ASSERT_EQ(S_OK, screen.OpenWindowed(first.Handle(), 200, 100));
    // Copied, so that the comparison further down is with the value from before the second
    // opening.
    const RECT rcFirst = screen.ClientRectOnScreen();

    // Counted from here, the second creation is the new back buffer. The new primary already
    // exists by then.
    fake.Fail("IDirectDraw7::CreateSurface", DDERR_OUTOFMEMORY, 2);
    EXPECT_EQ(E_FAIL, screen.OpenWindowed(second.Handle(), 150, 90));

    // The window and rectangle are still the first opening's, while the primary surface belongs to
    // the failed one. A caller must not take a target window as a sign that the screen is open.
    EXPECT_EQ(first.Handle(), screen.TargetWindow());
    EXPECT_EQ(rcFirst, screen.ClientRectOnScreen());
    EXPECT_NE(nullptr, screen.PrimarySurface());
    EXPECT_EQ(nullptr, screen.BackBuffer());
}

TEST_F(DDScreenOpenTest, ReleaseAllOnAnEmptyScreenMakesNoCall)
{
    CDDScreen screen;

    // Nothing is held, so there is nothing to release, and both calls succeed.
    EXPECT_EQ(S_OK, screen.ReleaseAll());
    EXPECT_EQ(S_OK, screen.ReleaseAll());

    EXPECT_THAT(fake.Calls(), IsEmpty());
}

TEST_F(DDScreenOpenTest, ReleaseAllReleasesInReverseOrderAndKeepsTheWindow)
{
    TestWindow window;
    CDDScreen screen;
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
    IDirectDraw7* dd = screen.DirectDrawObject();
    IDirectDrawSurface7* primary = screen.PrimarySurface();
    IDirectDrawSurface7* back = screen.BackBuffer();
    const RECT rc = screen.ClientRectOnScreen();
    fake.ClearLog();

    // Called twice, but the log below shows one set of releases: the first call clears the
    // pointers and the second finds none.
    EXPECT_EQ(S_OK, screen.ReleaseAll());
    EXPECT_EQ(S_OK, screen.ReleaseAll());

    EXPECT_THAT(fake.CallNames(),
                ElementsAre(fake.CallName(back, "Release"), fake.CallName(primary, "Release"),
                            fake.CallName(dd, "SetCooperativeLevel"), fake.CallName(dd, "Release")));
    // The cooperative level is set back to normal for the same window while DirectDraw still
    // exists. After its release there would be no object to call.
    EXPECT_EQ(window.Handle(), fake.Calls()[2].hwnd);
    EXPECT_EQ(DWORD(DDSCL_NORMAL), fake.Calls()[2].flags);
    // The count covers the clipper too. The primary held its last reference, so it went when the
    // primary did.
    EXPECT_EQ(0, fake.LiveCount());
    EXPECT_EQ(nullptr, screen.DirectDrawObject());
    EXPECT_EQ(nullptr, screen.PrimarySurface());
    EXPECT_EQ(nullptr, screen.BackBuffer());
    // The window and rectangle outlast the objects, so here as well they do not tell that the
    // screen is open.
    EXPECT_EQ(window.Handle(), screen.TargetWindow());
    EXPECT_EQ(rc, screen.ClientRectOnScreen());
}

// A window handle that names no window any more may by then name another
// one: the release makes no call with it.
TEST_F(DDScreenOpenTest, ReleaseAllAfterItsWindowIsGoneMakesNoCallWithItsHandle)
{
    // Declared outside the block, so the screen outlives the window opened in it.
    CDDScreen screen;
    IDirectDraw7* dd = nullptr;
    IDirectDrawSurface7* primary = nullptr;
    IDirectDrawSurface7* back = nullptr;
    HWND hGone = nullptr;
    {
        TestWindow window;
        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
        dd = screen.DirectDrawObject();
        primary = screen.PrimarySurface();
        back = screen.BackBuffer();
        hGone = window.Handle();
    }
    // Confirms that the handle is dead before the release. With a living window the test would
    // only repeat the ordinary one.
    ASSERT_FALSE(IsWindow(hGone));
    fake.ClearLog();

    EXPECT_EQ(S_OK, screen.ReleaseAll());

    // The usual order without SetCooperativeLevel, the one call that takes the window handle. The
    // objects are all released just the same.
    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(back, "Release"), fake.CallName(primary, "Release"),
                                              fake.CallName(dd, "Release")));
    EXPECT_EQ(0, fake.LiveCount());
}

TEST_F(DDScreenOpenTest, RefreshWindowRectDoesNothingBeforeTheFirstOpening)
{
    TestWindow window;
    CDDScreen screen;
    // Stops the opening at its first creation, so the screen never takes the window on. The
    // refresh then has no window to read, yet it still returns S_OK and leaves the rectangle
    // empty.
    fake.Fail("DirectDrawCreateEx", DDERR_GENERIC);
    screen.OpenWindowed(window.Handle(), 200, 100);

    EXPECT_EQ(S_OK, screen.RefreshWindowRect());

    EXPECT_EQ((RECT{0, 0, 0, 0}), screen.ClientRectOnScreen());
}

TEST_F(DDScreenOpenTest, RefreshWindowRectFollowsTheWindow)
{
    TestWindow window;
    CDDScreen screen;
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
    // A copy, because the rectangle has to be compared before and after the refresh.
    const RECT before = screen.ClientRectOnScreen();
    EXPECT_EQ(200, before.right - before.left);
    EXPECT_EQ(100, before.bottom - before.top);
    const RECT outer = window.WindowRect();

    // Moves the outer window by 30 and 40 without sizing it, so the client area has to move by the
    // same amounts.
    SetWindowPos(window.Handle(), nullptr, outer.left + 30, outer.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(before, screen.ClientRectOnScreen()); // only a refresh reads the window
    EXPECT_EQ(S_OK, screen.RefreshWindowRect());

    // The expected rectangle is the old one shifted as a whole, so a refresh that changed the size
    // or read the outer window would fail here.
    RECT moved = before;
    OffsetRect(&moved, 30, 40);
    EXPECT_EQ(moved, screen.ClientRectOnScreen());
}

} // namespace
