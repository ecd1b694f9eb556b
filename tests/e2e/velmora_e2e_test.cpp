#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "clientsize.h"
#include "display.h"
#include "userinput.h"
#include "velmoratest.h"
#include "waituntil.h"
#include "windowinfo.h"


namespace {

RECT WorkArea()
{
    RECT rc;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// A point of the caption to drag the window by, from its top-left corner.
POINT CaptionGrip()
{
    return {150, ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
}

// Where a drag by the grip takes the window, partly off the screen while the
// pointer stays on it.
struct DragOff {
    const char* where;
    POINT topLeft;
};

std::vector<DragOff> DragsPartlyOffTheScreen(POINT grip)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    return {{"off the left and top edges", {-grip.x, -grip.y}},
            {"off the right and bottom edges", {cxScreen - 250, cyScreen - 150}}};
}

// What the window says lies at a point of the screen (HTCAPTION, HTCLOSE, ...).
LRESULT HitTest(HWND hWnd, POINT pt)
{
    // This value stands when the window does not answer within the 5000 ms, so a hung program
    // reads as a miss and does not block the test.
    DWORD_PTR hit = HTNOWHERE;
    ::SendMessageTimeoutW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &hit);
    return static_cast<LRESULT>(hit);
}

// The middle of the caption button with that hit-test code, away from its
// edges, as the window itself reports it; (-1, -1) when there is none.
POINT CaptionButton(HWND hWnd, LRESULT button)
{
    const RECT rc = WindowRect(hWnd);
    // Half a caption's height below the top frame, a row that crosses the caption's buttons.
    const int y = rc.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    int right = -1;
    // Walks from the right edge to the left, one hit test for each pixel. The first hit is the
    // button's right end, and the first miss after it lies just past its left end. With hits from
    // 199 down to 180, the miss at 179 returns (180 + 199) / 2 = 189.
    for (int x = rc.right - 1; x > rc.left; --x) {
        const LRESULT hit = HitTest(hWnd, {x, y});
        if (hit == button && right < 0)
            right = x;
        else if (hit != button && right >= 0)
            return POINT{(x + 1 + right) / 2, y};
    }
    return POINT{-1, -1};
}

TEST(Display, HasTheFormatOfTheDepthTheTestIsNamedFor)
{
    const char* depth = std::getenv("VELMORA_XVFB_DEPTH");
    ASSERT_TRUE(depth) << "VELMORA_XVFB_DEPTH is not set";
    // Keyed by the X server's depth, which is not the pixel's size: depth 24 is stored in 32-bit
    // pixels.
    const struct {
        const char* depth;
        DWORD dwBits, dwRed, dwGreen, dwBlue;
    } formats[] = {
        {"24", 32, 0xFF0000, 0x00FF00, 0x0000FF},
        {"16", 16, 0xF800, 0x07E0, 0x001F},
    };
    const DDPIXELFORMAT pf = DisplayPixelFormat();
    for (const auto& f : formats) {
        if (std::string(depth) != f.depth)
            continue;
        EXPECT_EQ(f.dwBits, pf.dwRGBBitCount);
        EXPECT_EQ(f.dwRed, pf.dwRBitMask);
        EXPECT_EQ(f.dwGreen, pf.dwGBitMask);
        EXPECT_EQ(f.dwBlue, pf.dwBBitMask);
        // Leaves before the FAIL below, which is reached only when no row matches the depth.
        return;
    }
    FAIL() << "no format known for depth " << depth;
}

TEST_F(VelmoraTest, StartsWithTheRingsAtShift17AndTheTimingText)
{
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
}

TEST_F(VelmoraTest, EachWheelNotchDrawsTheNextShiftAndTheShiftWraps)
{
    // The steps build on each other, starting from shift 17. The shift stays within 0 to 31: 4
    // notches down from 3 would be -1 and give 31, and one notch up from 31 gives 0.
    const struct {
        int notches;  // positive: away from the user
        int shift;
    } steps[] = {
        {1, 18}, {-1, 17}, {-14, 3}, {-4, 31}, {1, 0}, {-1, 31},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.notches << " notches to shift " << step.shift);
        ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), step.notches));
        EXPECT_EQ("", velmora.WaitForFrame(step.shift));
    }
}

TEST_F(VelmoraTest, ResizingRedrawsAtTheNewClientSizeKeepingTheShift)
{
    ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), -1));
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift - 1));

    const SIZE sizes[] = {{301, 201}, {640, 480}};
    for (const SIZE& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
        ASSERT_EQ("", velmora.ResizeClient(size.cx, size.cy));
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift - 1));
    }

    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_EQ("", WaitForWindowState(hMain, "the window maximised", [&] { return ::IsZoomed(hMain) != FALSE; }));
    EXPECT_GT(ClientSize(hMain).cx, 640);
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift - 1));
}

// A client area whose back buffer's memory the 32-bit process cannot have
// (4 GB at 32 bits a pixel, 2 GB at 16): the set-up fails with its one box,
// the window paints nothing, and the next size change draws again.
TEST_F(VelmoraTest, AClientTooLargeForTheMemoryFailsTheSetUpOnceAndTheNextSizeDrawsAgain)
{
    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_EQ("", WaitForWindowState(hMain, "the window maximised", [&] { return ::IsZoomed(hMain) != FALSE; }));
    // Past the largest size the system gives a window: only a program that
    // skips WM_WINDOWPOSCHANGING reaches it. Posted, since the box is shown
    // inside the size change.
    ::SetWindowPos(hMain, nullptr, 0, 0, 32000, 32000,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_ASYNCWINDOWPOS);

    HWND hBox = nullptr;
    ASSERT_EQ("", WaitForWindowState(hMain, "a message box over the window", [&] {
        const std::vector<HWND> over = velmora.WindowsOverTheMainWindow();
        hBox = over.empty() ? nullptr : over.front();
        return hBox != nullptr;
    }));
    EXPECT_EQ(L"Failed initializing DirectDraw", MessageBoxText(hBox));
    EXPECT_GT(ClientSize(hMain).cx, 20000);
    ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    ASSERT_EQ("", WaitForWindowState(hBox, "the box closed", [&] { return !::IsWindow(hBox); }));
    // Painted, and not asked to paint again and again; no second box.
    EXPECT_EQ("", WaitForWindowState(hMain, "no part of the window left to paint",
                                     [&] { return !::GetUpdateRect(hMain, nullptr, FALSE); }));
    EXPECT_THAT(velmora.WindowsOverTheMainWindow(), testing::IsEmpty());

    ASSERT_EQ("", velmora.ResizeClient(400, 300));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
}

// A client area narrower than the timing text's surface, which is sized for
// the widest time, still shows the text from its start, cut at the right edge.
TEST_F(VelmoraTest, AClientNarrowerThanTheTextSurfaceShowsTheStartOfTheText)
{
    ASSERT_EQ("", velmora.ResizeClient(130, 100));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
}

// The system's own sizing loop, driven with the mouse on the frame's corner.
TEST_F(VelmoraTest, DraggingTheFramesCornerResizesAndTheRingsFitTheFinalSize)
{
    // The second drag starts from the size the first one left, so together they change the client
    // by -80 x -40.
    const SIZE drags[] = {{120, 70}, {-200, -110}};
    for (const SIZE& drag : drags) {
        SCOPED_TRACE(testing::Message() << "corner dragged by " << drag.cx << "," << drag.cy);
        const SIZE start = ClientSize(hMain);
        // The borders keep their width, so the client area changes by as much as the corner moves.
        const SIZE target = {start.cx + drag.cx, start.cy + drag.cy};
        const RECT rc = WindowRect(hMain);
        // A RECT's right and bottom lie just outside the window, so 2 pixels back is a point on
        // its frame. The hit test below confirms that a press there sizes by the corner.
        const POINT corner = {rc.right - 2, rc.bottom - 2};
        ASSERT_EQ(HTBOTTOMRIGHT, HitTest(hMain, corner));

        ASSERT_EQ("", DragFromTo(hMain, corner, {corner.x + drag.cx, corner.y + drag.cy}));
        ASSERT_EQ("", WaitForWindowState(hMain, "the client size " + Text(target),
                                         [&] { return ClientSize(hMain) == target; }));
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }
}

// The system's own moving loop, driven with the mouse on the caption, takes
// the window partly off the screen; each wheel step's frame reaches the part
// that stays on it.
TEST_F(VelmoraTest, DraggedPartlyOffTheScreenTheVisiblePartShowsEachNewFrame)
{
    const RECT start = WindowRect(hMain);
    const SIZE size = {start.right - start.left, start.bottom - start.top};
    const POINT grip = CaptionGrip();
    int shift = kStartShift;
    for (const DragOff& drag : DragsPartlyOffTheScreen(grip)) {
        SCOPED_TRACE(drag.where);
        const RECT rc = WindowRect(hMain);
        const POINT from = {rc.left + grip.x, rc.top + grip.y};
        ASSERT_EQ(HTCAPTION, HitTest(hMain, from));

        ASSERT_EQ("", DragFromTo(hMain, from, {drag.topLeft.x + grip.x, drag.topLeft.y + grip.y}));
        const RECT wanted = {drag.topLeft.x, drag.topLeft.y, drag.topLeft.x + size.cx, drag.topLeft.y + size.cy};
        ASSERT_EQ("", WaitForWindowState(hMain, "the window at " + Text(wanted),
                                         [&] { return WindowRect(hMain) == wanted; }));

        ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), -1));
        EXPECT_EQ("", velmora.WaitForFrame(--shift));
    }
}

// Dragged partly off the screen and back, the window shows the frame where
// its client area came back, at once, with no wheel turn or resize to draw one.
TEST_F(VelmoraTest, DraggedBackOntoTheScreenTheWholeClientShowsTheFrame)
{
    const RECT start = WindowRect(hMain);
    const POINT grip = CaptionGrip();
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift));
    for (const DragOff& drag : DragsPartlyOffTheScreen(grip)) {
        SCOPED_TRACE(drag.where);
        for (const POINT to : {drag.topLeft, POINT{start.left, start.top}}) {
            const RECT rc = WindowRect(hMain);
            const POINT from = {rc.left + grip.x, rc.top + grip.y};
            ASSERT_EQ(HTCAPTION, HitTest(hMain, from));
            ASSERT_EQ("", DragFromTo(hMain, from, {to.x + grip.x, to.y + grip.y}));
            ASSERT_EQ("", WaitForWindowState(hMain, "the window at " + Text(to), [&] {
                const RECT now = WindowRect(hMain);
                return now.left == to.x && now.top == to.y;
            }));
        }
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }
}

// Maximised, the window fills the work area as every maximised window does,
// its borders past the edges; restored, it is back where it was.
TEST_F(VelmoraTest, TheMaximiseBoxFillsTheWorkAreaAndTheSameBoxRestores)
{
    ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), 1));
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift + 1));
    const RECT before = WindowRect(hMain);
    // A failed ASSERT returns from the function it stands in without a value, so this lambda has
    // to return void.
    auto clickTheMaximiseBox = [&] {
        // Looked up at each click, because the box moves when the window is maximised. It keeps
        // the same hit-test code in both states.
        const POINT box = CaptionButton(hMain, HTMAXBUTTON);
        ASSERT_GE(box.x, 0) << "no maximise box";
        ASSERT_EQ("", ClickOnTheFrame(hMain, box));
    };

    clickTheMaximiseBox();
    const RECT work = WorkArea();
    // The client area meets the work area at the left, right and bottom. Its top is left out,
    // because the caption lies above it.
    ASSERT_EQ("", WaitForWindowState(hMain, "the window maximised over the work area " + Text(work), [&] {
        const RECT client = ClientOnScreen(hMain);
        return ::IsZoomed(hMain) && client.left == work.left && client.right == work.right &&
               client.bottom == work.bottom;
    }));
    EXPECT_LT(WindowRect(hMain).top, work.top) << "the top border shows";
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));

    clickTheMaximiseBox();
    // Both conditions are needed: the window may stop being zoomed before it is back in its old
    // place.
    ASSERT_EQ("", WaitForWindowState(hMain, "the window restored to " + Text(before),
                                     [&] { return !::IsZoomed(hMain) && WindowRect(hMain) == before; }));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));
}

TEST_F(VelmoraTest, MinimiseAndRestoreBringTheWindowAndItsFrameBack)
{
    ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), 1));
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift + 1));
    const RECT before = WindowRect(hMain);

    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Without this wait the one for the restore could pass at once, since a window not yet
    // minimised is neither iconic nor away from its old place.
    ASSERT_EQ("", WaitForWindowState(hMain, "the window minimised", [&] { return ::IsIconic(hMain) != FALSE; }));
    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_RESTORE, 0);
    // The window stops being iconic before the restore has put it back.
    ASSERT_EQ("", WaitForWindowState(hMain, "the window restored to " + Text(before),
                                     [&] { return !::IsIconic(hMain) && WindowRect(hMain) == before; }));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));
}

TEST_F(VelmoraTest, AltSpaceThenOOpensTheAboutBoxWhichEnterOrEscapeCloses)
{
    for (const WORD vkClose : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(vkClose == VK_RETURN ? "Enter" : "Escape");
        PressKeyWith(VK_MENU, VK_SPACE);
        ASSERT_TRUE(velmora.WaitForWindow(nullptr, L"#32768")) << "no system menu; " << velmora.Windows();
        PressKey('O');
        CheckTheAboutBoxAndCloseIt(vkClose);
    }
}

TEST_F(VelmoraTest, F1OpensTheAboutBox)
{
    PressKey(VK_F1);
    CheckTheAboutBoxAndCloseIt(VK_RETURN);
}

// The About box is the help already: F1 there opens no second one, which the
// Enter after it would close in its place.
TEST_F(VelmoraTest, F1InTheAboutBoxOpensNoSecondOne)
{
    PressKey(VK_F1);
    const HWND hAbout = velmora.WaitForWindow(L"Info \u00fcber Velmora", L"#32770");
    ASSERT_TRUE(hAbout) << "no About box; " << velmora.Windows();
    ASSERT_EQ("", WaitForKeyboardFocus(hAbout));

    PressKey(VK_F1);
    PressKey(VK_RETURN);
    ASSERT_EQ("", WaitForWindowState(hAbout, "the About box closed", [&] { return !::IsWindow(hAbout); }));
    EXPECT_EQ("", WaitForWindowState(hMain, "the main window enabled, no About box over it",
                                     [&] { return ::IsWindowEnabled(hMain) != FALSE; }))
        << velmora.Windows();
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
}

// The system menu as the window's context menu: a right-click shows it at
// the pointer, and its About entry opens the About box.
TEST_F(VelmoraTest, ARightClickShowsTheSystemMenuAtThePointerAndItsAboutEntryOpensTheAboutBox)
{
    const POINT at = velmora.OverClient();
    ASSERT_EQ("", ClickRightAt(at));
    const HWND hMenu = velmora.WaitForWindow(nullptr, L"#32768");
    ASSERT_TRUE(hMenu) << "no menu; " << velmora.Windows();
    const RECT rc = WindowRect(hMenu);
    EXPECT_EQ(Text(at), Text(POINT{rc.left, rc.top}));

    PressKey('O');
    CheckTheAboutBoxAndCloseIt(VK_ESCAPE);
}

// From the keyboard the menu shows at the client area's top-left corner.
// Escape closes it and leaves the program running: the wheel still turns
// the rings.
TEST_F(VelmoraTest, ShiftF10AndTheMenuKeyShowTheSystemMenuAtTheClientsCorner)
{
    const struct {
        const char* name;
        WORD vkModifier;  // 0: none
        WORD vk;
    } keys[] = {{"Shift+F10", VK_SHIFT, VK_F10}, {"the menu key", 0, VK_APPS}};
    int shift = kStartShift;
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        if (key.vkModifier)
            PressKeyWith(key.vkModifier, key.vk);
        else
            PressKey(key.vk);
        const HWND hMenu = velmora.WaitForWindow(nullptr, L"#32768");
        ASSERT_TRUE(hMenu) << "no menu; " << velmora.Windows();
        const RECT menu = WindowRect(hMenu);
        const RECT client = ClientOnScreen(hMain);
        EXPECT_EQ(Text(POINT{client.left, client.top}), Text(POINT{menu.left, menu.top}));

        PressKey(VK_ESCAPE);
        ASSERT_EQ("", WaitForWindowState(hMenu, "the menu closed", [&] { return !::IsWindowVisible(hMenu); }));
        ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), 1));
        EXPECT_EQ("", velmora.WaitForFrame(++shift));
    }
}

// The ways a user ends the program; each is a test of its own.
struct Ending {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Only starts the ending and does not wait for it; the test does that with WaitForExit.
    void (*act)(HWND hMain);
};

// The key goes to whichever window has the focus, so the handle is unused and is there only to fit
// Ending::act.
void PressEscape(HWND /*hMain*/)
{
    PressKey(VK_ESCAPE);
}

void PressEnter(HWND /*hMain*/)
{
    PressKey(VK_RETURN);
}

// Returns void, as Ending::act and the ASSERT inside both need. With no close box nothing is
// clicked.
void ClickTheCloseBox(HWND hMain)
{
    const POINT box = CaptionButton(hMain, HTCLOSE);
    ASSERT_GE(box.x, 0) << "no close box on the caption";
    EXPECT_EQ("", ClickOnTheFrame(hMain, box));
}

// Joins the running program of VelmoraTest with an Ending as the parameter.
class VelmoraEndingTest : public VelmoraTest, public testing::WithParamInterface<Ending> {
};

TEST_P(VelmoraEndingTest, EndsTheProgramWithStatus0)
{
    GetParam().act(hMain);
    // Starts at 1 so that a status never filled in cannot pass for the 0 expected below.
    DWORD dwExitCode = 1;
    ASSERT_TRUE(velmora.WaitForExit(&dwExitCode)) << "still running, with " << velmora.Windows();
    EXPECT_EQ(0u, dwExitCode);
}

// The last argument names each test by its Ending, as in
// Ways/VelmoraEndingTest.EndsTheProgramWithStatus0/Escape; without it they would be numbered from
// 0.
INSTANTIATE_TEST_SUITE_P(Ways, VelmoraEndingTest,
                         testing::Values(Ending{"Escape", PressEscape}, Ending{"Enter", PressEnter},
                                         Ending{"CloseBox", ClickTheCloseBox}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
