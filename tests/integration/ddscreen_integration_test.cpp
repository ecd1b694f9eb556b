// CDDScreen and CDDSurface on Wine's own DirectDraw: what they present must
// reach the screen. Runs at the X depth that VELMORA_XVFB_DEPTH names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "ddscreen.h"
#include "bltrecorder.h"
#include "ddsurface.h"
#include "messagepump.h"
#include "screenpicture.h"
#include "screenwindow.h"
#include "virtualscreenpatch.h"
#include "waituntil.h"

namespace {

const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlack = RGB(0, 0, 0);
// How far each channel of what the screen shows may be from the colour drawn:
// one step of a 5-bit channel, for a 5-6-5 display.
const uint32_t kNear = 8;

int DisplayDepth()
{
    char value[16] = "";
    GetEnvironmentVariableA("VELMORA_XVFB_DEPTH", value, sizeof(value));
    return *value ? std::atoi(value) : 24;
}

DDSURFACEDESC2 BackBufferDesc(const CDDScreen& screen)
{
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    EXPECT_EQ(DD_OK, screen.BackBuffer()->GetSurfaceDesc(&desc));
    return desc;
}

DDPIXELFORMAT BackBufferFormat(const CDDScreen& screen)
{
    return BackBufferDesc(screen).ddpfPixelFormat;
}

// What the screen shows of rc, read once it shows what the test expects. Wine
// puts this program's pixels on the screen only while the program is idle, so
// each look pumps its messages first. A wait that runs out fails the test with
// what it waited for; the last look goes back for the test's own checks.
Picture ShownOnScreen(const RECT& rc, const std::string& what, const std::function<bool(const Picture&)>& expected)
{
    Picture shown = ScreenPicture(rc, Rgb888Format());
    EXPECT_EQ("", WaitUntil(
                      what,
                      [&] {
                          PumpMessages(20);
                          shown = ScreenPicture(rc, Rgb888Format());
                          return expected(shown);
                      },
                      [] { return std::string("other pixels, as the checks below tell"); }, 5000));
    return shown;
}

// The whole of rc in one colour on the screen.
bool AllOf(const Picture& shown, COLORREF cr)
{
    return shown.Count(RECT{0, 0, shown.Width(), shown.Height()}, cr, kNear) == shown.Width() * shown.Height();
}

// Fills the back buffer, presents it, and reads back the client area once it
// shows the fill.
Picture FillAndPresent(CDDScreen& screen, COLORREF cr)
{
    EXPECT_EQ(DD_OK, screen.FillBackBuffer(ValueOfColour(BackBufferFormat(screen), cr)));
    EXPECT_EQ(DD_OK, screen.ShowBackBuffer());
    return ShownOnScreen(screen.ClientRectOnScreen(), "the fill on the screen",
                         [cr](const Picture& shown) { return AllOf(shown, cr); });
}

TEST(DDScreenOnWine, BackBufferHasTheDisplaysFormat)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE client = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));

    const DDPIXELFORMAT pf = BackBufferFormat(screen);
    EXPECT_TRUE(pf.dwFlags & DDPF_RGB);
    if (DisplayDepth() == 16) {
        EXPECT_EQ(16u, pf.dwRGBBitCount);
        EXPECT_EQ(0x07E0u, pf.dwGBitMask);
    } else {
        EXPECT_EQ(32u, pf.dwRGBBitCount);
        EXPECT_EQ(0x00FF00u, pf.dwGBitMask);
    }
}

TEST(DDScreenOnWine, PresentsTheFillAndATextSurface)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE client = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));
    EXPECT_EQ(client.cx, window.ClientSize().cx);
    EXPECT_EQ(client.cy, window.ClientSize().cy);
    CDDSurface* pText = nullptr;
    ASSERT_EQ(S_OK, screen.NewTextSurface(&pText, nullptr, "WWWWWWWW", kBlack, kYellow));
    std::unique_ptr<CDDSurface> owner(pText);
    const LONG textW = LONG(pText->Desc().dwWidth), textH = LONG(pText->Desc().dwHeight);
    const COLORREF kBlue = RGB(0, 0, 255);

    EXPECT_EQ(DD_OK, screen.FillBackBuffer(ValueOfColour(BackBufferFormat(screen), kBlue)));
    EXPECT_EQ(DD_OK, screen.DrawSurfaceAt(20, 20, pText, nullptr));
    EXPECT_EQ(DD_OK, screen.ShowBackBuffer());

    const RECT all = {0, 0, client.cx, client.cy};
    const RECT text = {20, 20, 20 + textW, 20 + textH};
    const Picture shown = ShownOnScreen(screen.ClientRectOnScreen(), "the text on the fill", [&](const Picture& p) {
        return p.Count(all, kBlue, kNear) == client.cx * client.cy - textW * textH;
    });
    EXPECT_EQ(client.cx * client.cy - textW * textH, shown.Count(all, kBlue, kNear)) << "the fill around the text";
    EXPECT_GT(shown.Count(text, kYellow, kNear), textW);
    EXPECT_GT(shown.Count(text, kBlack, kNear), textW * textH / 4);
    EXPECT_EQ(0, shown.Count(text, kBlue, kNear));
}

TEST(DDScreenOnWine, OpensAgainOnTheSameWindow)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE client = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));
    const RECT all = {0, 0, client.cx, client.cy};
    EXPECT_EQ(client.cx * client.cy, FillAndPresent(screen, RGB(255, 0, 0)).Count(all, RGB(255, 0, 0), kNear));

    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));

    EXPECT_EQ(client.cx * client.cy, FillAndPresent(screen, RGB(0, 255, 0)).Count(all, RGB(0, 255, 0), kNear));
}

TEST(DDScreenOnWine, OpensAgainAtTheNewSizeAfterAResize)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE before = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), before.cx, before.cy));

    RECT outer;
    GetWindowRect(window.Handle(), &outer);
    SetWindowPos(window.Handle(), nullptr, 0, 0, outer.right - outer.left + 120, outer.bottom - outer.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages(50);
    const SIZE after = window.ClientSize();
    ASSERT_EQ(before.cx + 120, after.cx);
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), after.cx, after.cy));

    EXPECT_EQ(DWORD(after.cx), BackBufferDesc(screen).dwWidth);
    EXPECT_EQ(DWORD(after.cy), BackBufferDesc(screen).dwHeight);
    EXPECT_EQ(after.cx, screen.ClientRectOnScreen().right - screen.ClientRectOnScreen().left);
    // The part that the window gained shows the new fill too.
    const RECT gained = {before.cx, before.cy, after.cx, after.cy};
    const int area = (after.cx - before.cx) * (after.cy - before.cy);
    EXPECT_EQ(area, FillAndPresent(screen, RGB(255, 0, 255)).Count(gained, RGB(255, 0, 255), kNear));
}

// The primary surface's bounds, from its own description.
RECT PrimaryBounds(const CDDScreen& screen)
{
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    EXPECT_EQ(DD_OK, screen.PrimarySurface()->GetSurfaceDesc(&desc));
    return RECT{0, 0, LONG(desc.dwWidth), LONG(desc.dwHeight)};
}

void MoveWindowTo(HWND hWnd, LONG x, LONG y)
{
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PumpMessages(50);
}

// What the fake DirectDraw copies: the clipper does not cut a blit to the
// primary surface, so a destination past its bounds is refused.
TEST(DDScreenOnWine, PrimaryRefusesADestinationPastItsBoundsDespiteTheClipper)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE client = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));
    MoveWindowTo(window.Handle(), -150, 60);
    screen.RefreshWindowRect();
    RECT dest = screen.ClientRectOnScreen();
    ASSERT_LT(dest.left, 0);

    EXPECT_EQ(DDERR_INVALIDRECT, screen.PrimarySurface()->Blt(&dest, screen.BackBuffer(), nullptr, DDBLT_WAIT, nullptr));
}

TEST(DDScreenOnWine, PresentsThePartOfAWindowThatLiesOnTheScreen)
{
    ScreenWindow window(60, 60, 360, 280);
    CDDScreen screen;
    const SIZE client = window.ClientSize();
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));
    const RECT bounds = PrimaryBounds(screen);
    const DDPIXELFORMAT pf = BackBufferFormat(screen);
    const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0);
    // A red mark that each of the placements below keeps on the screen, on blue.
    RECT mark = {150, 100, 200, 150};
    ASSERT_EQ(DD_OK, screen.FillBackBuffer(ValueOfColour(pf, kBlue)));
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = ValueOfColour(pf, kRed);
    ASSERT_EQ(DD_OK, screen.BackBuffer()->Blt(&mark, nullptr, nullptr, DDBLT_COLORFILL, &fx));

    struct Case {
        const char* name;
        POINT window;
    };
    const Case cases[] = {
        {"off the left edge", {-150, 60}},
        {"off the top edge", {60, -40}},
        {"off the right edge", {bounds.right - 250, 60}},
        {"off the bottom edge", {60, bounds.bottom - 200}},
        {"off the left and bottom edges", {-150, bounds.bottom - 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveWindowTo(window.Handle(), c.window.x, c.window.y);
        screen.RefreshWindowRect();
        const RECT rc = screen.ClientRectOnScreen();
        RECT visible;
        ASSERT_TRUE(IntersectRect(&visible, &rc, &bounds));
        ASSERT_FALSE(EqualRect(&visible, &rc));

        EXPECT_EQ(DD_OK, screen.ShowBackBuffer());

        // The red mark on blue, as far as it lies on the screen.
        const DDPIXELFORMAT rgb = Rgb888Format();
        Picture expected(visible.right - visible.left, visible.bottom - visible.top, rgb);
        expected.Fill(RECT{0, 0, expected.Width(), expected.Height()}, ValueOfColour(rgb, kBlue));
        RECT shownMark = mark;
        OffsetRect(&shownMark, rc.left - visible.left, rc.top - visible.top);
        expected.Fill(shownMark, ValueOfColour(rgb, kRed));
        const auto differences = [&](const Picture& shown) {
            return shown.DifferencesFrom(expected, RECT{0, 0, 0, 0}, kNear);
        };
        EXPECT_EQ("", differences(ShownOnScreen(visible, "the visible part of the frame", [&](const Picture& shown) {
                      return differences(shown).empty();
                  })));
    }
}

// The monitors the present is told of, around Wine's one screen.
RECT g_rcVirtualScreen;

RECT MadeUpVirtualScreen()
{
    return g_rcVirtualScreen;
}

// Told of a monitor beside the screen, the present reaches onto it; Wine
// refuses that, and the present then shows the part on the screen all the same.
TEST(DDScreenOnWine, PresentsThePartOnTheScreenWhenToldOfAnotherMonitor)
{
    CVirtualScreenPatch patch(&MadeUpVirtualScreen);
    ASSERT_TRUE(patch.IsApplied());
    const LONG cxScreen = GetSystemMetrics(SM_CXSCREEN), cyScreen = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        RECT virtualScreen;
        POINT window;
    };
    const Case cases[] = {
        {"a monitor left of the screen", {-cxScreen, 0, cxScreen, cyScreen}, {-150, 60}},
        {"a monitor right of the screen", {0, 0, 2 * cxScreen, cyScreen}, {cxScreen - 250, 60}},
    };
    const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_rcVirtualScreen = c.virtualScreen;
        ScreenWindow window(60, 60, 360, 280);
        CDDScreen screen;
        const SIZE client = window.ClientSize();
        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), client.cx, client.cy));
        const RECT bounds = PrimaryBounds(screen);
        MoveWindowTo(window.Handle(), c.window.x, c.window.y);
        screen.RefreshWindowRect();
        const RECT rc = screen.ClientRectOnScreen();
        RECT visible;
        ASSERT_TRUE(IntersectRect(&visible, &rc, &bounds));
        ASSERT_FALSE(EqualRect(&visible, &rc));
        CBltRecorder recorder(screen.PrimarySurface());

        // The first frame tries the whole client area, which Wine refuses, and
        // then the part on the screen; the second asks for that part alone.
        for (COLORREF cr : {kBlue, kRed}) {
            recorder.Clear();
            EXPECT_EQ(DD_OK, screen.FillBackBuffer(ValueOfColour(BackBufferFormat(screen), cr)));
            EXPECT_EQ(DD_OK, screen.ShowBackBuffer());

            const std::vector<CBltRecorder::Blit> blits = recorder.BlitsInto(screen.PrimarySurface());
            const size_t nRefused = cr == kBlue ? 1 : 0;
            ASSERT_EQ(nRefused + 1, blits.size());
            if (nRefused) {
                EXPECT_TRUE(EqualRect(&rc, &blits[0].rcDest));
                EXPECT_EQ(DDERR_INVALIDRECT, blits[0].hr);
            }
            EXPECT_TRUE(EqualRect(&visible, &blits[nRefused].rcDest));
            EXPECT_EQ(DD_OK, blits[nRefused].hr);
            const RECT all = {0, 0, visible.right - visible.left, visible.bottom - visible.top};
            EXPECT_EQ(all.right * all.bottom, ShownOnScreen(visible, "the frame on the screen", [cr](const Picture& shown) {
                                                  return AllOf(shown, cr);
                                              }).Count(all, cr, kNear));
        }
    }
}

} // namespace
