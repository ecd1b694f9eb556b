#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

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

SIZE ClientSize(HWND hWnd)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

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

// Finds the close box along the caption as the window itself reports it and
// clicks the middle of it, away from its edges; false when there is none.
bool ClickTheCloseBoxOnce(HWND hMain)
{
    // As a user would, first click into the window: Wine sometimes takes the
    // first click on an inactive-looking caption for activation alone.
    RECT rc;
    ::GetClientRect(hMain, &rc);
    POINT inside = {rc.right / 2, rc.bottom / 2};
    ::ClientToScreen(hMain, &inside);
    ClickAt(inside);
    ::Sleep(300);

    ::GetWindowRect(hMain, &rc);
    const int y = rc.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    int right = -1;
    for (int x = rc.right - 1; x > rc.left; --x) {
        DWORD_PTR hit = HTNOWHERE;
        ::SendMessageTimeoutW(hMain, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &hit);
        if (hit == HTCLOSE && right < 0) {
            right = x;
        } else if (hit != HTCLOSE && right >= 0) {
            ClickAt(POINT{(x + 1 + right) / 2, y});
            return true;
        }
    }
    return false;
}

// Now and then Wine lets a synthetic click on the close box go by without
// effect, the caption still drawn inactive; a user would click once more, and
// so does this, a few times at most.
void ClickTheCloseBox(HWND hMain)
{
    for (int attempt = 0; attempt < 3 && ::IsWindow(hMain); ++attempt) {
        if (!ClickTheCloseBoxOnce(hMain)) {
            ADD_FAILURE() << "no close box on the caption";
            return;
        }
        if (WaitUntil([&] { return !::IsWindow(hMain); }, 3000))
            return;
    }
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
