#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "clientsize.h"
#include "display.h"
#include "userinput.h"
#include "velmoraprocess.h"
#include "waituntil.h"
#include "windowinfo.h"

using ::testing::ElementsAre;

namespace {

const int kStartShift = 17;

BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

std::vector<HWND> Children(HWND hWnd)
{
    std::vector<HWND> children;
    ::EnumChildWindows(hWnd, &CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

RECT WindowRect(HWND hWnd)
{
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

RECT WorkArea()
{
    RECT rc;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// What the window says lies at a point of the screen (HTCAPTION, HTCLOSE, ...).
LRESULT HitTest(HWND hWnd, POINT pt)
{
    DWORD_PTR hit = HTNOWHERE;
    ::SendMessageTimeoutW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y), SMTO_ABORTIFHUNG, 5000, &hit);
    return static_cast<LRESULT>(hit);
}

// The middle of the caption button with that hit-test code, away from its
// edges, as the window itself reports it; (-1, -1) when there is none.
POINT CaptionButton(HWND hWnd, LRESULT button)
{
    const RECT rc = WindowRect(hWnd);
    const int y = rc.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    int right = -1;
    for (int x = rc.right - 1; x > rc.left; --x) {
        const LRESULT hit = HitTest(hWnd, {x, y});
        if (hit == button && right < 0)
            right = x;
        else if (hit != button && right >= 0)
            return POINT{(x + 1 + right) / 2, y};
    }
    return POINT{-1, -1};
}

// Does what a user does with the mouse on the window's frame (act) until it
// has taken effect (took). As a user would, it first clicks into the window:
// Wine now and then takes the first press on an inactive-looking frame for
// activation alone, and lets it go by. A user would try once more, and so
// does this, a few times at most; false when it never took.
bool OnTheFrame(HWND hMain, const std::function<void()>& act, const std::function<bool()>& took)
{
    for (int attempt = 0; attempt < 3 && ::IsWindow(hMain); ++attempt) {
        const RECT client = ClientOnScreen(hMain);
        ClickAt({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
        ::Sleep(300);
        act();
        if (WaitUntil(took, 3000))
            return true;
    }
    return false;
}

// The display's mode as any program may change it; the one found at the
// start comes back when the object goes, so a failed test leaves none behind.
class DisplayMode {
public:
    DisplayMode() : m_original()
    {
        m_original.dmSize = sizeof m_original;
        ::EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &m_original);
    }
    ~DisplayMode() { Restore(); }
    DisplayMode(const DisplayMode&) = delete;
    DisplayMode& operator=(const DisplayMode&) = delete;

    const DEVMODEW& Original() const { return m_original; }

    // Back to the mode kept in the registry, the one the display started in.
    static bool Restore()
    {
        return ::ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
    }

    // False when the platform refuses the mode.
    static bool Change(DWORD dwWidth, DWORD dwHeight, DWORD dwBits)
    {
        DEVMODEW dm = {};
        dm.dmSize = sizeof dm;
        dm.dmPelsWidth = dwWidth;
        dm.dmPelsHeight = dwHeight;
        dm.dmBitsPerPel = dwBits;
        dm.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
        return ::ChangeDisplaySettingsExW(nullptr, &dm, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
    }

private:
    DEVMODEW m_original;
};

// Each test runs a Velmora.exe of its own, in front, with the pointer over
// its client area, and drives it from outside.
class VelmoraTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ("", velmora.Start());
        hMain = velmora.MainWindow();
        ASSERT_TRUE(velmora.BringToFront());
    }

    VelmoraProcess velmora;
    HWND hMain = nullptr;
};

TEST(Display, HasTheFormatOfTheDepthTheTestIsNamedFor)
{
    const char* depth = std::getenv("VELMORA_XVFB_DEPTH");
    ASSERT_TRUE(depth) << "VELMORA_XVFB_DEPTH is not set";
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
    const struct {
        int notches;  // positive: away from the user
        int shift;
    } steps[] = {
        {1, 18}, {-1, 17}, {-14, 3}, {-4, 31}, {1, 0}, {-1, 31},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.notches << " notches to shift " << step.shift);
        TurnWheel(step.notches);
        EXPECT_EQ("", velmora.WaitForFrame(step.shift));
    }
}

TEST_F(VelmoraTest, ResizingRedrawsAtTheNewClientSizeKeepingTheShift)
{
    TurnWheel(-1);
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift - 1));

    const SIZE sizes[] = {{301, 201}, {640, 480}};
    for (const SIZE& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
        velmora.SetClientSize(size.cx, size.cy);
        ASSERT_TRUE(WaitUntil([&] { return ClientSize(hMain).cx == size.cx && ClientSize(hMain).cy == size.cy; }));
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift - 1));
    }

    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(hMain) != FALSE; }));
    EXPECT_GT(ClientSize(hMain).cx, 640);
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift - 1));
}

// A client area narrower than the timing text's surface, which is sized for
// the widest time, still shows the text from its start, cut at the right edge.
TEST_F(VelmoraTest, AClientNarrowerThanTheTextSurfaceShowsTheStartOfTheText)
{
    velmora.SetClientSize(130, 100);
    ASSERT_TRUE(WaitUntil([&] { return ClientSize(hMain).cx == 130 && ClientSize(hMain).cy == 100; }))
        << "client " << ClientSize(hMain).cx << "x" << ClientSize(hMain).cy << ", not 130x100";
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
}

// The system's own sizing loop, driven with the mouse on the frame's corner.
TEST_F(VelmoraTest, DraggingTheFramesCornerResizesAndTheRingsFitTheFinalSize)
{
    const SIZE drags[] = {{120, 70}, {-200, -110}};
    for (const SIZE& drag : drags) {
        SCOPED_TRACE(testing::Message() << "corner dragged by " << drag.cx << "," << drag.cy);
        const SIZE start = ClientSize(hMain);
        const SIZE target = {start.cx + drag.cx, start.cy + drag.cy};
        auto reached = [&] { return ClientSize(hMain).cx == target.cx && ClientSize(hMain).cy == target.cy; };

        ASSERT_TRUE(OnTheFrame(hMain, [&] {
            const RECT rc = WindowRect(hMain);
            const POINT corner = {rc.right - 2, rc.bottom - 2};
            ASSERT_EQ(HTBOTTOMRIGHT, HitTest(hMain, corner));
            const SIZE now = ClientSize(hMain);
            DragFromTo(corner, {corner.x + target.cx - now.cx, corner.y + target.cy - now.cy});
        }, reached)) << "client " << ClientSize(hMain).cx << "x" << ClientSize(hMain).cy << ", not "
                     << target.cx << "x" << target.cy;
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }
}

// The system's own moving loop, driven with the mouse on the caption, takes
// the window partly off the screen; each wheel step's frame reaches the part
// that stays on it.
TEST_F(VelmoraTest, DraggedPartlyOffTheScreenTheVisiblePartShowsEachNewFrame)
{
    const SIZE size = {WindowRect(hMain).right - WindowRect(hMain).left,
                       WindowRect(hMain).bottom - WindowRect(hMain).top};
    const POINT grip = {150, ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    const struct {
        const char* where;
        POINT topLeft;  // where the window is dragged to; the pointer stays on the screen
    } drags[] = {
        {"off the left and top edges", {-grip.x, -grip.y}},
        {"off the right and bottom edges", {cxScreen - 250, cyScreen - 150}},
    };
    int shift = kStartShift;
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.where);
        auto reached = [&] {
            const RECT now = WindowRect(hMain);
            return now.left == drag.topLeft.x && now.top == drag.topLeft.y;
        };

        ASSERT_TRUE(OnTheFrame(hMain, [&] {
            const RECT rc = WindowRect(hMain);
            const POINT from = {rc.left + grip.x, rc.top + grip.y};
            ASSERT_EQ(HTCAPTION, HitTest(hMain, from));
            DragFromTo(from, {drag.topLeft.x + grip.x, drag.topLeft.y + grip.y});
        }, reached)) << "window at " << WindowRect(hMain).left << "," << WindowRect(hMain).top << ", not "
                     << drag.topLeft.x << "," << drag.topLeft.y;
        EXPECT_EQ(size.cx, WindowRect(hMain).right - WindowRect(hMain).left);
        EXPECT_EQ(size.cy, WindowRect(hMain).bottom - WindowRect(hMain).top);

        TurnWheel(-1);
        EXPECT_EQ("", velmora.WaitForFrame(--shift));
    }
}

// Maximised, the window fills the work area as every maximised window does,
// its borders past the edges; restored, it is back where it was.
TEST_F(VelmoraTest, TheMaximiseBoxFillsTheWorkAreaAndTheSameBoxRestores)
{
    TurnWheel(1);
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift + 1));
    const RECT before = WindowRect(hMain);
    auto clickTheMaximiseBox = [&] {
        const POINT box = CaptionButton(hMain, HTMAXBUTTON);
        ASSERT_GE(box.x, 0) << "no maximise box";
        ClickAt(box);
    };

    ASSERT_TRUE(OnTheFrame(hMain, clickTheMaximiseBox, [&] { return ::IsZoomed(hMain) != FALSE; }));

    velmora.Settle();
    const RECT work = WorkArea();
    const RECT client = ClientOnScreen(hMain);
    EXPECT_EQ(work.left, client.left);
    EXPECT_EQ(work.right, client.right);
    EXPECT_EQ(work.bottom, client.bottom);
    EXPECT_LT(WindowRect(hMain).top, work.top) << "the top border shows";
    EXPECT_TRUE(::IsZoomed(hMain));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));

    ASSERT_TRUE(OnTheFrame(hMain, clickTheMaximiseBox, [&] { return !::IsZoomed(hMain); }));

    const RECT after = WindowRect(hMain);
    EXPECT_TRUE(::EqualRect(&before, &after));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));
}

TEST_F(VelmoraTest, MinimiseAndRestoreBringTheWindowAndItsFrameBack)
{
    TurnWheel(1);
    ASSERT_EQ("", velmora.WaitForFrame(kStartShift + 1));
    RECT rcBefore;
    ::GetWindowRect(hMain, &rcBefore);

    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(hMain) != FALSE; }));
    velmora.Settle();
    ::PostMessageW(hMain, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !::IsIconic(hMain); }));

    RECT rcAfter;
    ::GetWindowRect(hMain, &rcAfter);
    EXPECT_TRUE(::EqualRect(&rcBefore, &rcAfter));
    EXPECT_EQ("", velmora.WaitForFrame(kStartShift + 1));
}

TEST_F(VelmoraTest, AltSpaceThenOOpensTheAboutBoxWhichEnterOrEscapeCloses)
{
    for (const WORD vkClose : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(vkClose == VK_RETURN ? "Enter" : "Escape");
        PressKeyWith(VK_MENU, VK_SPACE);
        ASSERT_TRUE(velmora.WaitForWindow(nullptr, L"#32768")) << "no system menu";
        PressKey('O');
        const HWND hAbout = velmora.WaitForWindow(L"Info \u00fcber Velmora", L"#32770");
        ASSERT_TRUE(hAbout) << "no About box";

        std::vector<std::wstring> texts;
        int nIcons = 0;
        for (HWND hChild : Children(hAbout)) {
            if (ClassName(hChild) == L"Static" && (::GetWindowLongW(hChild, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                ++nIcons;
            else
                texts.push_back(WindowText(hChild));
        }
        EXPECT_EQ(1, nIcons);
        EXPECT_THAT(texts, ElementsAre(L"Velmora Version 1.0", L"Copyright (C) 2026 Velmora-Team", L"OK"));
        const HWND hOk = ::GetDlgItem(hAbout, IDOK);
        EXPECT_EQ(L"Button", ClassName(hOk));
        EXPECT_EQ(BS_DEFPUSHBUTTON, ::GetWindowLongW(hOk, GWL_STYLE) & BS_TYPEMASK);
        // Modal: the main window takes no input while the box is open.
        EXPECT_EQ(hMain, ::GetWindow(hAbout, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(hMain));

        velmora.Settle();
        PressKey(vkClose);
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hAbout); }));
        EXPECT_TRUE(::IsWindowEnabled(hMain));
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }
}

// The ways a user ends the program; each is a test of its own.
struct Ending {
    const char* name;
    void (*act)(HWND hMain);
};

void PressEscape(HWND /*hMain*/)
{
    PressKey(VK_ESCAPE);
}

void PressEnter(HWND /*hMain*/)
{
    PressKey(VK_RETURN);
}

void ClickTheCloseBox(HWND hMain)
{
    EXPECT_TRUE(OnTheFrame(hMain, [&] {
        const POINT box = CaptionButton(hMain, HTCLOSE);
        ASSERT_GE(box.x, 0) << "no close box on the caption";
        ClickAt(box);
    }, [&] { return !::IsWindow(hMain); }));
}

class VelmoraEndingTest : public VelmoraTest, public testing::WithParamInterface<Ending> {
};

TEST_P(VelmoraEndingTest, EndsTheProgramWithStatus0)
{
    GetParam().act(hMain);
    DWORD dwExitCode = 1;
    ASSERT_TRUE(velmora.WaitForExit(&dwExitCode)) << "still running";
    EXPECT_EQ(0u, dwExitCode);
}

INSTANTIATE_TEST_SUITE_P(Ways, VelmoraEndingTest,
                         testing::Values(Ending{"Escape", PressEscape}, Ending{"Enter", PressEnter},
                                         Ending{"CloseBox", ClickTheCloseBox}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace

// Another program changes the display's mode under the running program: the
// display grows and the window is moved past its old edge, it shrinks and the
// window reaches past its new edge. After each change and one wheel notch,
// the part of the client area on the screen shows the rings of the new
// frame, pixel for pixel. The mode then goes back to the one of the start:
// Wine's virtual desktop, back at its own size, shows no more of the
// program's frames, nor of later programs' (so this test runs on its own,
// after the others).
TEST_F(VelmoraTest, ADisplayModeChangeRedrawsTheWholeVisiblePartInTheNewMode)
{
    DisplayMode mode;
    const DWORD w = mode.Original().dmPelsWidth, h = mode.Original().dmPelsHeight;
    const DWORD bits = mode.Original().dmBitsPerPel;
    // Wine now and then shows the frames of a screen opened just after a
    // change to or at 16 bits in the wrong pixel layout (5-5-5 read as 5-6-5),
    // though every surface of it reports 5-6-5: the mode's size changes, at
    // the depth of a 24-bit display, are what is compared here.
    if (bits == 16)
        GTEST_SKIP() << "mode changes are not shown reliably by Wine on an X display of 16 bits";
    velmora.SetClientSize(640, 480);
    ASSERT_TRUE(WaitUntil([&] { return ClientSize(hMain).cx == 640 && ClientSize(hMain).cy == 480; }));
    const LONG cxWindow = WindowRect(hMain).right - WindowRect(hMain).left;
    const LONG cyWindow = WindowRect(hMain).bottom - WindowRect(hMain).top;
    const struct {
        const char* what;
        DWORD dwWidth, dwHeight, dwBits;
        POINT topLeft;
    } steps[] = {
        {"grown, past the old edges", w + 320, h + 176, bits,
         {LONG(w) - cxWindow / 2, LONG(h) - cyWindow / 2}},
        {"shrunk, past the new edges", w - 256, h - 256, bits,
         {LONG(w) - 256 - cxWindow / 2, LONG(h) - 256 - cyWindow / 2}},
    };
    int shift = kStartShift;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.what << ": " << step.dwWidth << "x" << step.dwHeight << "x"
                                        << step.dwBits);
        // Each change finds the window wholly on the screen, as a user's would be.
        ::SetWindowPos(hMain, nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        velmora.Settle();
        ASSERT_TRUE(DisplayMode::Change(step.dwWidth, step.dwHeight, step.dwBits)) << "the mode was refused";
        ASSERT_TRUE(WaitUntil([&] {
            return ::GetSystemMetrics(SM_CXSCREEN) == LONG(step.dwWidth)
                && ::GetSystemMetrics(SM_CYSCREEN) == LONG(step.dwHeight)
                && DisplayPixelFormat().dwRGBBitCount == step.dwBits;
        }));
        ::SetWindowPos(hMain, nullptr, step.topLeft.x, step.topLeft.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(WaitUntil([&] { return WindowRect(hMain).left == step.topLeft.x; }));
        ASSERT_EQ(640, ClientSize(hMain).cx);

        // The wheel goes to the window in front, with the pointer over what lies on the screen.
        RECT visible;
        const RECT screen = {0, 0, LONG(step.dwWidth), LONG(step.dwHeight)};
        const RECT client = ClientOnScreen(hMain);
        ASSERT_TRUE(::IntersectRect(&visible, &client, &screen));
        ::SetForegroundWindow(hMain);
        ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == hMain; }));
        ::SetCursorPos((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
        velmora.Settle();
        TurnWheel(-1);
        EXPECT_EQ("", velmora.WaitForFrame(--shift));
    }
}
