/*
 * Checks how an open screen presents its back buffer, fills it and copies surfaces onto it, by
 * reading the calls that a fake DirectDraw logs and the pixels that result. A typical test opens a
 * 160x100 screen on a window, clears the log, arranges busy answers, losses or failures on the
 * fake, makes the call and then compares result, log and pixels. The monitor layout is set before
 * the opening. The screen keeps its own client rectangle, so a moved window has to be followed by
 * RefreshWindowRect before the next present.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "ddscreen.h"
#include "ddsurface.h"
#include "fakeddrawfixture.h"
#include "fakesurface.h"
#include "testpixels.h"
#include "testwindow.h"
#include "virtualscreenpatch.h"
#include "windowinfo.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A small pattern that tells every pixel apart.
void Paint(FakeBitmap& bitmap)
{
    // The column takes the low ten bits and the row the bits above, so values stay distinct up to
    // a width of 1024. Pixel (17, 29) becomes 29 * 1024 + 17 = 29713.
    for (DWORD y = 0; y < bitmap.Height(); ++y)
        for (DWORD x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, (y << 10) | x);
}

// Joins the fake DirectDraw with a window and a patched view of the monitors. Both members exist
// before SetUp runs, and the patch is declared first, so it outlives the window.
class DDScreenDrawTest : public FakeDDrawFixture {
protected:
    void SetUp() override
    {
        // The base sets up first. A fatal failure on the next line keeps the test body from
        // running, so no test goes on with the machine's real monitors.
        FakeDDrawFixture::SetUp();
        ASSERT_TRUE(virtualScreen.IsApplied());
    }
    // Opens the screen on the fixture's window. A failed ASSERT here leaves only this helper, not
    // the calling test, though the test is still marked as failed.
    void Open(CDDScreen& screen)
    {
        // Wide enough for a caption window, which Windows keeps above a minimum width.
        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 160, 100));
        // Drops the opening's own calls, so that Calls()[0] in a test is the first call made after
        // it.
        fake.ClearLog();
    }
    // Looks the fake up again on each use, because a reopened screen has another back buffer. The
    // screen must hold a back buffer, since the result is dereferenced unchecked.
    FakeSurface& Back(const CDDScreen& screen) const { return *fake.Surface(screen.BackBuffer()); }
    // An 8 x 6 surface of the open screen, painted, to be drawn onto the back buffer.
    std::unique_ptr<CDDSurface> PaintedSurface(CDDScreen& screen)
    {
        // EXPECT is used here because a fatal ASSERT needs a function that returns void. A failed
        // creation therefore comes back as an empty pointer, which the callers check before they
        // go on.
        CDDSurface* pSurface = nullptr;
        EXPECT_EQ(S_OK, screen.NewSurface(&pSurface, 8, 6));
        if (pSurface)
            Paint(fake.Surface(pSurface->SurfaceInterface())->Bitmap());
        // The caller owns the surface. Callers declare it after the screen, so it is destroyed
        // before the screen is.
        return std::unique_ptr<CDDSurface>(pSurface);
    }
    // Moves the window so that its client area's top-left corner lies at the
    // point of the screen, and lets the screen learn of it.
    void PlaceClient(CDDScreen& screen, POINT client)
    {
        // SetWindowPos takes the outer corner, so the frame's thickness is subtracted from the
        // wanted client corner. With the window at (100, 100) and its client area at (103, 122),
        // the frame is 3 and 22, and client (-60, 50) needs the window at (-63, 28).
        RECT rcWindow;
        GetWindowRect(window.Handle(), &rcWindow);
        // The screen's rectangle must still match the window at this point, or the frame thickness
        // comes out wrong. Open and each earlier PlaceClient leave it matching.
        const RECT& rcClient = screen.ClientRectOnScreen();
        SetWindowPos(window.Handle(), nullptr, client.x - (rcClient.left - rcWindow.left),
                     client.y - (rcClient.top - rcWindow.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        screen.RefreshWindowRect();
        // Confirms that the system left the window where it was put. Otherwise the rectangles a
        // test expects would not fit the present it makes.
        ASSERT_EQ(client.x, screen.ClientRectOnScreen().left);
        ASSERT_EQ(client.y, screen.ClientRectOnScreen().top);
        fake.ClearLog();
    }

    // The program learns the monitors from the system; they are the fake's.
    CVirtualScreenPatch virtualScreen{[] { return FakeDDraw::Instance().VirtualScreen(); }};
    TestWindow window;
};

// A 400x300 primary monitor with one of 400x400 left of it, reaching 100
// pixels higher, and one of 400x300 right of it.
const RECT kThreeMonitors = {-400, -100, 800, 300};

void UseThreeMonitors(FakeDDraw& fake, bool bSpanning)
{
    // The primary is the 400x300 display in both modes. The bounding box of all three monitors is
    // 1200x400, and its strip above y = 0 and right of x = 0 lies on no monitor.
    fake.SetDisplaySize(400, 300);
    fake.SetVirtualScreen(kThreeMonitors);
    // With true the fake takes a destination anywhere on the three monitors. With false it answers
    // DDERR_INVALIDRECT to one that leaves the primary.
    fake.SetSpanningNullDevice(bSpanning);
}

// One blit into the primary surface as the log shows it.
struct Present {
    // In screen coordinates, as the blit receives it. It can be negative on the monitor left of
    // the primary.
    RECT dest;
    bool bWholeSource;  // no source rectangle: the whole back buffer
    // What the fake answered to this one blit. A refused attempt is listed as well, so one
    // ShowBackBuffer can stand for two entries.
    HRESULT result;
};

// Picks the blits out of the log and compares them with the expected ones in order. Other calls
// are passed over, and an empty list demands that no blit was made. The window must not have been
// refreshed elsewhere since the present, because the source rectangles are worked out from the
// current client area.
void ExpectPresents(const FakeDDraw& fake, const CDDScreen& screen, const std::vector<Present>& expected)
{
    // These point into the log itself, so they hold only until another call is logged.
    std::vector<const FakeCall*> blits;
    for (const FakeCall& call : fake.Calls())
        if (call.method == "IDirectDrawSurface7::Blt")
            blits.push_back(&call);
    // The loop below uses one index for both lists, so a differing count has to end the helper
    // here. The log's text then shows what was called instead.
    ASSERT_EQ(expected.size(), blits.size()) << fake.LogText();
    const RECT& client = screen.ClientRectOnScreen();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("blit " + std::to_string(i));
        const FakeCall& blt = *blits[i];
        const Present& p = expected[i];
        EXPECT_EQ(fake.IdOf(screen.PrimarySurface()), blt.object);
        EXPECT_EQ(fake.IdOf(screen.BackBuffer()), blt.other);
        EXPECT_EQ(p.dest, blt.rect);
        EXPECT_EQ(!p.bWholeSource, blt.hasSrcRect);
        // The source is the destination moved back by the client area's corner. For a client area
        // at (-60, 50), destination {0, 50, 100, 150} needs source {60, 0, 160, 100}, so the 60
        // hidden columns are skipped and nothing is stretched.
        if (!p.bWholeSource) {
            RECT source = p.dest;
            OffsetRect(&source, -client.left, -client.top);
            EXPECT_EQ(source, blt.srcRect);
        }
        EXPECT_EQ(DWORD(DDBLT_WAIT), blt.flags);
        EXPECT_EQ(p.result, blt.result);
    }
}

// How many pixels of the part of the client area differ from the back buffer
// on the monitors.
int WrongScreenPixels(const FakeDDraw& fake, const CDDScreen& screen, const RECT& part)
{
    // Walks the part in screen coordinates and subtracts the client corner to find the matching
    // back buffer pixel. The part must therefore lie inside the client area. An empty part gives
    // 0.
    const FakeSurface& back = *fake.Surface(screen.BackBuffer());
    const RECT& client = screen.ClientRectOnScreen();
    int nWrong = 0;
    // Right and bottom are exclusive, as in any RECT. Each comparison yields 0 or 1, so the sum is
    // the number of differing pixels.
    for (LONG y = part.top; y < part.bottom; ++y)
        for (LONG x = part.left; x < part.right; ++x)
            nWrong += fake.ScreenPixel(x, y) != back.Pixel(x - client.left, y - client.top);
    return nWrong;
}

// A screen presents only when every step of its opening succeeded: objects
// that a failed opening holds never reach the primary surface, which has no
// clipper then.
TEST_F(DDScreenDrawTest, ShowBackBufferPresentsNothingFromAScreenThatIsNotOpen)
{
    // A null failing step means that the screen is never opened at all. Otherwise nth says which
    // call of that method fails, counted from the moment the failure is arranged, so the calls of
    // an earlier good opening do not count.
    struct Case {
        const char* what;
        bool bOpenedBefore;
        const char* failing;
        int nth;
    };
    // The second CreateSurface makes the back buffer, the first the primary. The three clipper
    // cases fail after both surfaces exist, so a check for null surfaces alone would let them
    // through.
    const Case cases[] = {
        {"empty screen", false, nullptr, 0},
        {"no back buffer", false, "IDirectDraw7::CreateSurface", 2},
        {"reopening without a clipper", true, "IDirectDraw7::CreateClipper", 1},
        {"reopening whose clipper has no window", true, "IDirectDrawClipper::SetHWnd", 1},
        {"reopening whose clipper is not attached", true, "IDirectDrawSurface7::SetClipper", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDDScreen screen;
        // A good opening first, so that the failing one has to take back the open state and not
        // merely leave it unset.
        if (c.bOpenedBefore) {
            ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 160, 100));
            ASSERT_TRUE(screen.IsOpen());
        }
        if (c.failing) {
            fake.Fail(c.failing, DDERR_GENERIC, c.nth);
            // The screen reports E_FAIL whatever code the failing step gave, here DDERR_GENERIC.
            ASSERT_EQ(E_FAIL, screen.OpenWindowed(window.Handle(), 160, 100));
            // The primary surface is there in every failing case, so the refusal below cannot be
            // put down to its absence.
            ASSERT_NE(nullptr, screen.PrimarySurface());
        }
        EXPECT_FALSE(screen.IsOpen());
        fake.ClearLog();

        EXPECT_EQ(E_POINTER, screen.ShowBackBuffer());

        EXPECT_THAT(fake.Calls(), IsEmpty());
    }
}

TEST_F(DDScreenDrawTest, ShowBackBufferCopiesTheBackBufferIntoTheClientArea)
{
    CDDScreen screen;
    Open(screen);
    Paint(Back(screen).Bitmap());
    // Copied, because the expectations below need the place at the time of the present.
    const RECT rc = screen.ClientRectOnScreen();
    // Right and bottom are exclusive, so this is the first pixel diagonally past the client area.
    // Its value is kept to show that the blit does not spill over.
    const DWORD dwOutside = fake.DisplayPixel(rc.right, rc.bottom);

    EXPECT_EQ(S_OK, screen.ShowBackBuffer());

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.PrimarySurface(), "Blt")));
    const FakeCall& blt = fake.Calls()[0];
    EXPECT_TRUE(blt.hasRect);
    EXPECT_EQ(rc, blt.rect);
    EXPECT_EQ(fake.IdOf(screen.BackBuffer()), blt.other);
    // The client area lies wholly on the display, so the blit names no source rectangle and takes
    // the whole back buffer.
    EXPECT_FALSE(blt.hasSrcRect);
    EXPECT_EQ(DWORD(DDBLT_WAIT), blt.flags);
    EXPECT_EQ(0u, blt.size); // no effects record
    // Three corners and one inner point with unequal coordinates. A shifted, mirrored or
    // transposed copy gives a wrong value at one of them at least.
    for (POINT p : {POINT{0, 0}, POINT{159, 0}, POINT{17, 29}, POINT{159, 99}})
        EXPECT_EQ(Back(screen).Pixel(p.x, p.y), fake.DisplayPixel(rc.left + p.x, rc.top + p.y));
    EXPECT_EQ(dwOutside, fake.DisplayPixel(rc.right, rc.bottom));
}

// DirectDraw refuses a destination past the primary surface's bounds, so a
// window partly off the screen gets the part of its frame that is on it.
TEST_F(DDScreenDrawTest, ShowBackBufferCopiesOnlyThePartOnTheScreen)
{
    struct Case {
        const char* name;
        POINT client; // the client area's top-left corner on the screen
        RECT visible; // what of it lies on the 400x300 display
    };
    // Each visible rectangle is the 160x100 client area cut to {0, 0, 400, 300}. At (330, 240) it
    // would reach to (490, 340), so {330, 240, 400, 300} remains. At x = 400 it starts on the
    // exclusive right edge and no column is left.
    const Case cases[] = {
        {"off the left edge", {-60, 50}, {0, 50, 100, 150}},
        {"off the top edge", {50, -30}, {50, 0, 210, 70}},
        {"off the right edge", {300, 50}, {300, 50, 400, 150}},
        {"off the bottom edge", {50, 250}, {50, 250, 210, 300}},
        {"off the left and top edges", {-10, -20}, {0, 0, 150, 80}},
        {"off the right and bottom edges", {330, 240}, {330, 240, 400, 300}},
        {"wholly off the screen", {400, 50}, {0, 0, 0, 0}},
    };
    fake.SetDisplaySize(400, 300);
    CDDScreen screen;
    Open(screen);
    Paint(Back(screen).Bitmap());
    RECT rcWindow;
    GetWindowRect(window.Handle(), &rcWindow);
    // The distance from the window's outer corner to its client corner. The loop only moves the
    // window and never sizes it, so one measurement serves all cases.
    const POINT frame = {screen.ClientRectOnScreen().left - rcWindow.left,
                         screen.ClientRectOnScreen().top - rcWindow.top};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowPos(window.Handle(), nullptr, c.client.x - frame.x, c.client.y - frame.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        screen.RefreshWindowRect();
        fake.ClearLog();

        EXPECT_EQ(S_OK, screen.ShowBackBuffer());

        // With nothing visible the present still succeeds, but it makes no call at all, not even
        // one with an empty rectangle.
        if (IsRectEmpty(&c.visible)) {
            EXPECT_THAT(fake.Calls(), IsEmpty());
            continue;
        }
        ASSERT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.PrimarySurface(), "Blt")));
        const FakeCall& blt = fake.Calls()[0];
        EXPECT_EQ(c.visible, blt.rect);
        // At (330, 240) the source becomes {0, 0, 70, 60}. When the left or top edge is hidden, it
        // starts inside the back buffer instead.
        RECT source = c.visible;
        OffsetRect(&source, -c.client.x, -c.client.y);
        EXPECT_TRUE(blt.hasSrcRect);
        EXPECT_EQ(source, blt.srcRect);
        EXPECT_EQ(DWORD(DDBLT_WAIT), blt.flags);
        // The first and the last visible pixel. The exclusive right and bottom edges need the
        // minus one.
        for (POINT p : {POINT{c.visible.left, c.visible.top}, POINT{c.visible.right - 1, c.visible.bottom - 1}})
            EXPECT_EQ(Back(screen).Pixel(p.x - c.client.x, p.y - c.client.y), fake.DisplayPixel(p.x, p.y));
    }
}

// The null device of a multi-monitor system spans all of them: a window on
// any monitor, or across two, gets its whole frame in one blit.
TEST_F(DDScreenDrawTest, ShowBackBufferReachesEveryMonitorOfASpanningPrimary)
{
    struct Case {
        const char* name;
        POINT client;
        bool bWhole;
        RECT shown;  // when not the whole client area: the part shown, if any
    };
    // The cut ones follow from the bounding box {-400, -100, 800, 300}. A client area at y = -150
    // reaches down to -50, so its lower 50 rows show, and one at x = 700 keeps 100 of its 160
    // columns. At y = 300 it starts on the exclusive bottom edge.
    const Case cases[] = {
        {"on the monitor left of the primary", {-300, -80}, true, {}},
        {"on the monitor right of the primary", {600, 150}, true, {}},
        {"across the left monitor and the primary", {-60, 50}, true, {}},
        {"across the primary and the right monitor", {330, 180}, true, {}},
        {"past the right monitor's edge", {700, 50}, false, {700, 50, 800, 150}},
        {"above the left monitor", {-300, -150}, false, {-300, -100, -140, -50}},
        {"wholly off the monitors", {-200, 300}, false, {}},
    };
    UseThreeMonitors(fake, true);
    CDDScreen screen;
    Open(screen);
    Paint(Back(screen).Bitmap());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceClient(screen, c.client);

        EXPECT_EQ(S_OK, screen.ShowBackBuffer());

        // The shown rectangle counts only when bWhole is false. Left empty there, it means that no
        // blit may be made.
        if (!c.bWhole && IsRectEmpty(&c.shown)) {
            EXPECT_THAT(fake.Calls(), IsEmpty());
            continue;
        }
        const RECT shown = c.bWhole ? screen.ClientRectOnScreen() : c.shown;
        ExpectPresents(fake, screen, {{shown, c.bWhole, S_OK}});
        // The blit's rectangles alone would not prove that the pixels reached the other monitors,
        // so each shown pixel is compared too.
        EXPECT_EQ(0, WrongScreenPixels(fake, screen, shown));
    }
}

// Wine refuses a destination past the primary surface's bounds. The present
// then shows what lies on the primary, and from then on asks no more.
TEST_F(DDScreenDrawTest, ShowBackBufferKeepsToThePrimaryOnceItRefusesMore)
{
    // The client area is 160x100, so at x = -60 it reaches to 100 and the primary shows 0 to 100.
    // At x = 330 it would reach to 490 and is cut at 400.
    const POINT kAcrossLeft = {-60, 50};
    const RECT kAcrossLeftShown = {0, 50, 100, 150};
    const POINT kAcrossRight = {330, 180};
    const RECT kAcrossRightShown = {330, 180, 400, 280};
    const POINT kOnPrimary = {50, 60};
    const RECT kOnPrimaryClient = {50, 60, 210, 160};
    UseThreeMonitors(fake, false);
    CDDScreen screen;
    Open(screen);
    Paint(Back(screen).Bitmap());

    PlaceClient(screen, kAcrossLeft);
    EXPECT_EQ(S_OK, screen.ShowBackBuffer());
    // One present makes two blits here: the whole frame, which is refused, and then the part on
    // the primary. The caller sees only the success of the second.
    ExpectPresents(fake, screen, {{screen.ClientRectOnScreen(), true, DDERR_INVALIDRECT},
                                  {kAcrossLeftShown, false, S_OK}});
    EXPECT_EQ(0, WrongScreenPixels(fake, screen, kAcrossLeftShown));

    struct Frame {
        const char* name;
        POINT client;
        std::vector<Present> presents;
    };
    // These frames use the same screen as the refused present above and depend on what it learned,
    // so they must come after it. None of them tries the whole frame past the primary again. On
    // the primary nothing is cut, so the source stays whole, and on the left monitor nothing
    // remains to be sent.
    const Frame frames[] = {
        {"the next frame", kAcrossLeft, {{kAcrossLeftShown, false, S_OK}}},
        {"across the primary and the right monitor", kAcrossRight, {{kAcrossRightShown, false, S_OK}}},
        {"on the primary", kOnPrimary, {{kOnPrimaryClient, true, S_OK}}},
        {"on the left monitor", {-300, -80}, {}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        PlaceClient(screen, f.client);

        EXPECT_EQ(S_OK, screen.ShowBackBuffer());

        ExpectPresents(fake, screen, f.presents);
        for (const Present& p : f.presents)
            EXPECT_EQ(0, WrongScreenPixels(fake, screen, p.dest));
    }

    // A new opening asks the platform afresh.
    Open(screen);
    PlaceClient(screen, kAcrossRight);
    EXPECT_EQ(S_OK, screen.ShowBackBuffer());
    // The whole frame is tried and refused once more, so the memory of a refusal lasts only as
    // long as one opening.
    ExpectPresents(fake, screen, {{screen.ClientRectOnScreen(), true, DDERR_INVALIDRECT},
                                  {kAcrossRightShown, false, S_OK}});
}

// Around the refusal, a busy blitter is waited for and a lost surface
// restored, as in any present; a refusal inside the primary's bounds is no
// reason to keep to them.
TEST_F(DDScreenDrawTest, ShowBackBufferRefusedPastThePrimaryStillWaitsAndRestores)
{
    const POINT kAcrossLeft = {-60, 50};
    const RECT kShown = {0, 50, 100, 150};
    const RECT kWhole = {-60, 50, 100, 150};
    const HRESULT kRefused = DDERR_INVALIDRECT;
    // The values index the names array below, so both must keep the same order. The two blits
    // share one call name and are told apart by their destination rectangle.
    enum Step { kBltWhole, kBltShown, kRestorePrimary, kRestoreBack };
    struct Case {
        const char* name;
        std::function<void(FakeDDraw&)> arrange;
        HRESULT expected;
        std::vector<Step> steps;
    };
    // In the first case blit 1 is busy and is repeated with the same rectangle, blit 2 is refused
    // and blit 3 sends the part. In the second, the failure covers blits 2 and 3, so the part goes
    // out three times. After a loss both surfaces are restored, but the frame is not sent again.
    const Case cases[] = {
        {"busy, then refused", [](FakeDDraw& f) { f.SetStillDrawing(1); }, S_OK,
         {kBltWhole, kBltWhole, kBltShown}},
        {"refused, then busy", [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::Blt", DDERR_WASSTILLDRAWING, 2, 2); },
         S_OK, {kBltWhole, kBltShown, kBltShown, kBltShown}},
        {"refused, then lost", [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::Blt", DDERR_SURFACELOST, 2); },
         DDERR_SURFACELOST, {kBltWhole, kBltShown, kRestorePrimary, kRestoreBack}},
        {"lost before any refusal", [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::Blt", DDERR_SURFACELOST); },
         DDERR_SURFACELOST, {kBltWhole, kRestorePrimary, kRestoreBack}},
    };
    UseThreeMonitors(fake, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, because one that has met a refusal would start with the
        // smaller rectangle.
        CDDScreen screen;
        Open(screen);
        PlaceClient(screen, kAcrossLeft);
        c.arrange(fake);

        EXPECT_EQ(c.expected, screen.ShowBackBuffer());

        const std::string primaryBlt = fake.CallName(screen.PrimarySurface(), "Blt");
        const std::string names[] = {primaryBlt, primaryBlt, fake.CallName(screen.PrimarySurface(), "Restore"),
                                     fake.CallName(screen.BackBuffer(), "Restore")};
        std::vector<std::string> expected;
        for (Step step : c.steps)
            expected.push_back(names[step]);
        // Fatal, because the loop below uses the step's index to read the log.
        ASSERT_EQ(expected, fake.CallNames());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            if (c.steps[i] == kBltWhole || c.steps[i] == kBltShown) {
                EXPECT_EQ(c.steps[i] == kBltWhole ? kWhole : kShown, fake.Calls()[i].rect);
            }
        }
    }

    // Refused where the primary holds the whole destination: reported as it
    // is, and the next frame still reaches past the primary.
    fake.SetSpanningNullDevice(true);
    CDDScreen screen;
    Open(screen);
    // The client area {50, 60, 210, 160} lies wholly on the primary, so the failure arranged next
    // cannot mean that the destination reached too far.
    PlaceClient(screen, {50, 60});
    fake.Fail("IDirectDrawSurface7::Blt", kRefused);
    EXPECT_EQ(kRefused, screen.ShowBackBuffer());
    // No second attempt is made, as cutting to the primary would give the same rectangle again.
    EXPECT_EQ(1u, fake.Count("IDirectDrawSurface7::Blt"));
    PlaceClient(screen, kAcrossLeft);
    EXPECT_EQ(S_OK, screen.ShowBackBuffer());
    // The whole frame goes out across both monitors in one blit, which shows that the earlier
    // refusal was not remembered.
    ExpectPresents(fake, screen, {{kWhole, true, S_OK}});
}

TEST_F(DDScreenDrawTest, ShowBackBufferRetriesWhileDrawingAndRestoresAfterALoss)
{
    // Indexes the names array below, so the order of both has to agree.
    enum Step { kBlt, kRestorePrimary, kRestoreBack };
    struct Case {
        const char* name;
        // Takes the screen as well, because a loss is arranged on one of its surfaces, and these
        // exist only after the opening.
        std::function<void(FakeDDraw&, const CDDScreen&)> arrange;
        HRESULT expected;
        std::vector<Step> steps;
    };
    // Three busy answers lead to four blits, the last of which succeeds. A loss of either surface
    // restores both, the primary first, and still returns DDERR_SURFACELOST without another blit.
    // Any other failure is returned at once, with neither a retry nor a restore.
    const Case cases[] = {
        {"presented at once", [](FakeDDraw&, const CDDScreen&) {}, S_OK, {kBlt}},
        {"still drawing three times", [](FakeDDraw& f, const CDDScreen&) { f.SetStillDrawing(3); }, S_OK,
         {kBlt, kBlt, kBlt, kBlt}},
        {"primary lost", [](FakeDDraw& f, const CDDScreen& s) { f.LoseSurface(s.PrimarySurface()); },
         DDERR_SURFACELOST, {kBlt, kRestorePrimary, kRestoreBack}},
        {"back buffer lost", [](FakeDDraw& f, const CDDScreen& s) { f.LoseSurface(s.BackBuffer()); },
         DDERR_SURFACELOST, {kBlt, kRestorePrimary, kRestoreBack}},
        {"still drawing, then lost",
         [](FakeDDraw& f, const CDDScreen&) {
             f.SetStillDrawing(1);
             f.Fail("IDirectDrawSurface7::Blt", DDERR_SURFACELOST, 2);
         },
         DDERR_SURFACELOST, {kBlt, kBlt, kRestorePrimary, kRestoreBack}},
        {"other failure", [](FakeDDraw& f, const CDDScreen&) { f.Fail("IDirectDrawSurface7::Blt", DDERR_GENERIC); },
         DDERR_GENERIC, {kBlt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDDScreen screen;
        Open(screen);
        c.arrange(fake, screen);

        EXPECT_EQ(c.expected, screen.ShowBackBuffer());

        const std::string names[] = {fake.CallName(screen.PrimarySurface(), "Blt"),
                                     fake.CallName(screen.PrimarySurface(), "Restore"),
                                     fake.CallName(screen.BackBuffer(), "Restore")};
        std::vector<std::string> expected;
        for (Step step : c.steps)
            expected.push_back(names[step]);
        EXPECT_EQ(expected, fake.CallNames());
        // Holds for every case, but it tells most after a loss: the surface that was lost must be
        // usable again for the next frame.
        EXPECT_FALSE(fake.Surface(screen.PrimarySurface())->IsLost());
        EXPECT_FALSE(Back(screen).IsLost());
    }
}

TEST_F(DDScreenDrawTest, FillBackBufferFillsWithoutWaiting)
{
    // Set before the opening, because the back buffer is created without a pixel format of its own
    // and takes the display's.
    fake.SetDisplayFormat(FakePixelFormat::Rgb565());
    CDDScreen screen;
    // Without a back buffer the fill gives E_POINTER and touches nothing.
    EXPECT_EQ(E_POINTER, screen.FillBackBuffer(0));
    EXPECT_THAT(fake.Calls(), IsEmpty());
    Open(screen);

    // A raw pixel value and not a colour to be converted. In 5-6-5 bits it is full red, no green
    // and full blue, and the log must show the same number.
    EXPECT_EQ(S_OK, screen.FillBackBuffer(0xF81F));

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.BackBuffer(), "Blt")));
    const FakeCall& blt = fake.Calls()[0];
    // No destination rectangle means the whole back buffer.
    EXPECT_FALSE(blt.hasRect);
    EXPECT_EQ(0, blt.other);
    EXPECT_FALSE(blt.hasSrcRect);
    // DDBLT_WAIT is absent, unlike in a present, so the call does not wait for a busy blitter.
    EXPECT_EQ(DWORD(DDBLT_COLORFILL), blt.flags);
    EXPECT_EQ(100u, blt.size);
    EXPECT_EQ(0xF81Fu, blt.colour);
    EXPECT_EQ(160 * 100, CountPixels(Back(screen).Bitmap(), RECT{0, 0, 160, 100}, 0xF81F));

    // A busy blitter is reported, not waited for.
    fake.SetStillDrawing(1);
    // The count of two is the earlier fill and this single attempt, so the busy answer was not
    // followed by a retry.
    EXPECT_EQ(DDERR_WASSTILLDRAWING, screen.FillBackBuffer(0));
    EXPECT_EQ(2u, fake.Count("IDirectDrawSurface7::Blt"));
}

TEST_F(DDScreenDrawTest, DrawSurfaceAtWantsASurfaceBeforeTheBackBuffer)
{
    CDDScreen screen;
    // The cast picks the CDDSurface overload. With both the surface and the back buffer missing,
    // the surface is complained about first.
    EXPECT_EQ(E_INVALIDARG, screen.DrawSurfaceAt(20, 20, static_cast<CDDSurface*>(nullptr), nullptr));

    Open(screen);
    EXPECT_EQ(E_INVALIDARG, screen.DrawSurfaceAt(20, 20, static_cast<CDDSurface*>(nullptr), nullptr));

    CDDSurface* pSurface = nullptr;
    ASSERT_EQ(S_OK, screen.NewSurface(&pSurface, 8, 6));
    std::unique_ptr<CDDSurface> owner(pSurface);
    // Takes the back buffer away while the surface lives on through its own owner, so only the
    // missing target is left to report. Both overloads must do so.
    screen.ReleaseAll();
    fake.ClearLog();
    EXPECT_EQ(E_POINTER, screen.DrawSurfaceAt(20, 20, pSurface, nullptr));
    EXPECT_EQ(E_POINTER, screen.DrawSurfaceAt(20, 20, pSurface->SurfaceInterface(), nullptr, 0));

    EXPECT_THAT(fake.Calls(), IsEmpty());
}

TEST_F(DDScreenDrawTest, DrawSurfaceAtCopiesOpaquelyWithoutWaiting)
{
    CDDScreen screen;
    Open(screen);
    const std::unique_ptr<CDDSurface> owner = PaintedSurface(screen);
    ASSERT_TRUE(owner);
    CDDSurface* pSurface = owner.get();
    FakeSurface& source = *fake.Surface(pSurface->SurfaceInterface());
    // Creating the surface was logged too, so it is dropped before the copy.
    fake.ClearLog();

    EXPECT_EQ(S_OK, screen.DrawSurfaceAt(20, 10, pSurface, nullptr));

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.BackBuffer(), "BltFast")));
    const FakeCall& blt = fake.Calls()[0];
    EXPECT_EQ(20u, blt.x);
    EXPECT_EQ(10u, blt.y);
    EXPECT_EQ(source.Id(), blt.other);
    EXPECT_FALSE(blt.hasSrcRect);
    // Opaque means that no colour key is applied. The wait flag is absent too.
    EXPECT_EQ(DWORD(DDBLTFAST_NOCOLORKEY), blt.flags);
    for (POINT p : {POINT{0, 0}, POINT{7, 0}, POINT{3, 4}, POINT{7, 5}})
        EXPECT_EQ(source.Pixel(p.x, p.y), Back(screen).Pixel(20 + p.x, 10 + p.y));

    // The second form hands rectangle and flags on as they are, and the
    // result comes back unchanged.
    RECT part = {2, 1, 5, 4};
    fake.Fail("IDirectDrawSurface7::BltFast", DDERR_WASSTILLDRAWING);
    // The 3x3 part fits at (3, 4), so it is not cut. Even with the wait flag a busy answer is
    // handed back after a single blit: the flag is for DirectDraw, and the screen does not loop.
    EXPECT_EQ(DDERR_WASSTILLDRAWING, screen.DrawSurfaceAt(3, 4, pSurface->SurfaceInterface(), &part, DDBLTFAST_WAIT));
    const FakeCall& second = fake.Calls().back();
    EXPECT_EQ(2u, fake.Count("IDirectDrawSurface7::BltFast"));
    EXPECT_TRUE(second.hasSrcRect);
    EXPECT_EQ(part, second.srcRect);
    EXPECT_EQ(DWORD(DDBLTFAST_WAIT), second.flags);
}


// A fast blit would refuse a copy that reaches past the back buffer: the
// surface's part that fits goes instead, cut at the right and bottom edges;
// one that fits goes as asked, and nothing goes where nothing fits.
TEST_F(DDScreenDrawTest, DrawSurfaceAtCopiesThePartThatFitsTheBackBuffer)
{
    struct Case {
        const char* what;
        POINT at;
        const RECT* pAsked;  // the caller's source rectangle; null: the whole 8x6 surface
        const RECT* pSent;   // the source rectangle the blit gets; null: none
        bool bCopied;
    };
    // A cut keeps the left and top of the source and shortens the rest. At x = 157 three columns
    // are free, so columns 2 to 7 become 2 to 5. At y = 98 two rows are free, so rows 2 to 6
    // become 2 to 4.
    const RECT rightPart = {2, 1, 7, 5}, rightPartCut = {2, 1, 5, 5};
    const RECT lowerRows = {0, 2, 8, 6}, lowerRowsCut = {0, 2, 8, 4};
    const RECT cutRight = {0, 0, 5, 6}, cutBottom = {0, 0, 8, 2}, cutBoth = {0, 0, 1, 1};
    // At (152, 94) the surface ends exactly at 160 and 100, which still fits and is sent without a
    // source rectangle. At x = 160 or y = 100 no pixel fits, and the call succeeds without a blit.
    const Case cases[] = {
        {"touching both edges", {152, 94}, nullptr, nullptr, true},
        {"past the right edge", {155, 10}, nullptr, &cutRight, true},
        {"past the bottom edge", {20, 98}, nullptr, &cutBottom, true},
        {"one pixel in the corner", {159, 99}, nullptr, &cutBoth, true},
        {"a part past the right edge", {157, 0}, &rightPart, &rightPartCut, true},
        {"a part that fits", {155, 0}, &rightPart, &rightPart, true},
        {"a part from row 2 on past the bottom edge", {20, 98}, &lowerRows, &lowerRowsCut, true},
        {"at the right edge", {160, 10}, nullptr, nullptr, false},
        {"at the bottom edge", {10, 100}, nullptr, nullptr, false},
    };
    CDDScreen screen;
    Open(screen);
    const std::unique_ptr<CDDSurface> owner = PaintedSurface(screen);
    ASSERT_TRUE(owner);
    CDDSurface* pSurface = owner.get();
    FakeSurface& source = *fake.Surface(pSurface->SurfaceInterface());
    const Picture painted = source.Bitmap().ToPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from one plain colour, so that a copy left by the case before cannot
        // pass for this one's.
        Back(screen).Bitmap().Fill({0, 0, 160, 100}, 0x123456);
        Picture expected = Back(screen).Bitmap().ToPicture();
        fake.ClearLog();
        // A copy of its own, since the call takes a pointer to a RECT that is not const.
        RECT asked = c.pAsked ? *c.pAsked : RECT{};

        EXPECT_EQ(S_OK, screen.DrawSurfaceAt(c.at.x, c.at.y, pSurface, c.pAsked ? &asked : nullptr));

        if (!c.bCopied) {
            EXPECT_THAT(fake.Calls(), IsEmpty());
        } else {
            EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.BackBuffer(), "BltFast")));
            const FakeCall& blt = fake.Calls().back();
            EXPECT_EQ(DWORD(c.at.x), blt.x);
            EXPECT_EQ(DWORD(c.at.y), blt.y);
            EXPECT_EQ(c.pSent != nullptr, blt.hasSrcRect);
            if (c.pSent) {
                EXPECT_EQ(*c.pSent, blt.srcRect);
            }
            // Builds the expected picture from the painted surface without the blit under test.
            // Where nothing fits, it stays plain.
            expected.Put(painted.Part(c.pSent ? *c.pSent : RECT{0, 0, 8, 6}), c.at.x, c.at.y);
        }
        // Compares the whole back buffer, so a pixel written outside the copied part fails as
        // well.
        EXPECT_EQ("", Back(screen).Bitmap().ToPicture().DifferencesFrom(expected));
    }
}
} // namespace
