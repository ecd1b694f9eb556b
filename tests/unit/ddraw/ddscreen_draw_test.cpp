#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "ddscreen.h"
#include "ddsurface.h"
#include "fakeddrawtest.h"
#include "fakesurface.h"
#include "testpixels.h"
#include "testrect.h"
#include "testwindow.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A small pattern that tells every pixel apart.
void Paint(FakeBitmap& bitmap)
{
    for (DWORD y = 0; y < bitmap.Height(); ++y)
        for (DWORD x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, (y << 10) | x);
}

class DDScreenDrawTest : public FakeDDrawTest {
protected:
    void Open(CDDScreen& screen)
    {
        // Wide enough for a caption window, which Windows keeps above a minimum width.
        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 160, 100));
        fake.ClearLog();
    }
    FakeSurface& Back(const CDDScreen& screen) const { return *fake.Surface(screen.BackBuffer()); }

    TestWindow window;
};

// A screen presents only when every step of its opening succeeded: objects
// that a failed opening holds never reach the primary surface, which has no
// clipper then.
TEST_F(DDScreenDrawTest, ShowBackBufferPresentsNothingFromAScreenThatIsNotOpen)
{
    struct Case {
        const char* what;
        bool bOpenedBefore;
        const char* failing;
        int nth;
    };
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
        if (c.bOpenedBefore) {
            ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 160, 100));
            ASSERT_TRUE(screen.IsOpen());
        }
        if (c.failing) {
            fake.Fail(c.failing, DDERR_GENERIC, c.nth);
            ASSERT_EQ(E_FAIL, screen.OpenWindowed(window.Handle(), 160, 100));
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
    const RECT rc = screen.ClientRectOnScreen();
    const DWORD dwOutside = fake.DisplayPixel(rc.right, rc.bottom);

    EXPECT_EQ(S_OK, screen.ShowBackBuffer());

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.PrimarySurface(), "Blt")));
    const FakeCall& blt = fake.Calls()[0];
    EXPECT_TRUE(blt.hasRect);
    EXPECT_EQ(rc, blt.rect);
    EXPECT_EQ(fake.IdOf(screen.BackBuffer()), blt.other);
    EXPECT_FALSE(blt.hasSrcRect);
    EXPECT_EQ(DWORD(DDBLT_WAIT), blt.flags);
    EXPECT_EQ(0u, blt.size); // no effects record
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
    const POINT frame = {screen.ClientRectOnScreen().left - rcWindow.left,
                         screen.ClientRectOnScreen().top - rcWindow.top};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowPos(window.Handle(), nullptr, c.client.x - frame.x, c.client.y - frame.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        screen.RefreshWindowRect();
        fake.ClearLog();

        EXPECT_EQ(S_OK, screen.ShowBackBuffer());

        if (IsRectEmpty(&c.visible)) {
            EXPECT_THAT(fake.Calls(), IsEmpty());
            continue;
        }
        ASSERT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.PrimarySurface(), "Blt")));
        const FakeCall& blt = fake.Calls()[0];
        EXPECT_EQ(c.visible, blt.rect);
        RECT source = c.visible;
        OffsetRect(&source, -c.client.x, -c.client.y);
        EXPECT_TRUE(blt.hasSrcRect);
        EXPECT_EQ(source, blt.srcRect);
        EXPECT_EQ(DWORD(DDBLT_WAIT), blt.flags);
        for (POINT p : {POINT{c.visible.left, c.visible.top}, POINT{c.visible.right - 1, c.visible.bottom - 1}})
            EXPECT_EQ(Back(screen).Pixel(p.x - c.client.x, p.y - c.client.y), fake.DisplayPixel(p.x, p.y));
    }
}

TEST_F(DDScreenDrawTest, ShowBackBufferRetriesWhileDrawingAndRestoresAfterALoss)
{
    enum Step { kBlt, kRestorePrimary, kRestoreBack };
    struct Case {
        const char* name;
        std::function<void(FakeDDraw&, const CDDScreen&)> arrange;
        HRESULT expected;
        std::vector<Step> steps;
    };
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
        EXPECT_FALSE(fake.Surface(screen.PrimarySurface())->IsLost());
        EXPECT_FALSE(Back(screen).IsLost());
    }
}

TEST_F(DDScreenDrawTest, FillBackBufferFillsWithoutWaiting)
{
    fake.SetDisplayFormat(FakePixelFormat::Rgb565());
    CDDScreen screen;
    EXPECT_EQ(E_POINTER, screen.FillBackBuffer(0));
    EXPECT_THAT(fake.Calls(), IsEmpty());
    Open(screen);

    EXPECT_EQ(S_OK, screen.FillBackBuffer(0xF81F));

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.BackBuffer(), "Blt")));
    const FakeCall& blt = fake.Calls()[0];
    EXPECT_FALSE(blt.hasRect);
    EXPECT_EQ(0, blt.other);
    EXPECT_FALSE(blt.hasSrcRect);
    EXPECT_EQ(DWORD(DDBLT_COLORFILL), blt.flags);
    EXPECT_EQ(100u, blt.size);
    EXPECT_EQ(0xF81Fu, blt.colour);
    EXPECT_EQ(160 * 100, CountPixels(Back(screen).Bitmap(), RECT{0, 0, 160, 100}, 0xF81F));

    // A busy blitter is reported, not waited for.
    fake.SetStillDrawing(1);
    EXPECT_EQ(DDERR_WASSTILLDRAWING, screen.FillBackBuffer(0));
    EXPECT_EQ(2u, fake.Count("IDirectDrawSurface7::Blt"));
}

TEST_F(DDScreenDrawTest, DrawSurfaceAtWantsASurfaceBeforeTheBackBuffer)
{
    CDDScreen screen;
    EXPECT_EQ(E_INVALIDARG, screen.DrawSurfaceAt(20, 20, static_cast<CDDSurface*>(nullptr), nullptr));

    Open(screen);
    EXPECT_EQ(E_INVALIDARG, screen.DrawSurfaceAt(20, 20, static_cast<CDDSurface*>(nullptr), nullptr));

    CDDSurface* pSurface = nullptr;
    ASSERT_EQ(S_OK, screen.NewSurface(&pSurface, 8, 6));
    std::unique_ptr<CDDSurface> owner(pSurface);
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
    CDDSurface* pSurface = nullptr;
    ASSERT_EQ(S_OK, screen.NewSurface(&pSurface, 8, 6));
    std::unique_ptr<CDDSurface> owner(pSurface);
    FakeSurface& source = *fake.Surface(pSurface->SurfaceInterface());
    Paint(source.Bitmap());
    fake.ClearLog();

    EXPECT_EQ(S_OK, screen.DrawSurfaceAt(20, 10, pSurface, nullptr));

    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(screen.BackBuffer(), "BltFast")));
    const FakeCall& blt = fake.Calls()[0];
    EXPECT_EQ(20u, blt.x);
    EXPECT_EQ(10u, blt.y);
    EXPECT_EQ(source.Id(), blt.other);
    EXPECT_FALSE(blt.hasSrcRect);
    EXPECT_EQ(DWORD(DDBLTFAST_NOCOLORKEY), blt.flags);
    for (POINT p : {POINT{0, 0}, POINT{7, 0}, POINT{3, 4}, POINT{7, 5}})
        EXPECT_EQ(source.Pixel(p.x, p.y), Back(screen).Pixel(20 + p.x, 10 + p.y));

    // The second form hands rectangle and flags on as they are, and the
    // result comes back unchanged.
    RECT part = {2, 1, 5, 4};
    fake.Fail("IDirectDrawSurface7::BltFast", DDERR_WASSTILLDRAWING);
    EXPECT_EQ(DDERR_WASSTILLDRAWING, screen.DrawSurfaceAt(3, 4, pSurface->SurfaceInterface(), &part, DDBLTFAST_WAIT));
    const FakeCall& second = fake.Calls().back();
    EXPECT_EQ(2u, fake.Count("IDirectDrawSurface7::BltFast"));
    EXPECT_TRUE(second.hasSrcRect);
    EXPECT_EQ(part, second.srcRect);
    EXPECT_EQ(DWORD(DDBLTFAST_WAIT), second.flags);
}

} // namespace
