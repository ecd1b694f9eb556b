#include <gtest/gtest.h>

#include <string>

#include "displaymode.h"
#include "userinput.h"
#include "velmoratest.h"
#include "windowinfo.h"

// Another program changes the display's mode under the running program, at
// the display's own depth (on Wine's desktop over a 24-bit X display, a change
// to 16 bits reaches only the program that makes it: the others are told of
// it and go on drawing at 32). The display grows and the window is moved past
// its old edges, it shrinks and the window reaches past its new edges, and it
// goes back to the start's mode with the window past those edges. After each
// change and one wheel notch, the part of the client area on the screen shows
// the rings of the new frame, pixel for pixel.
TEST_F(VelmoraTest, ADisplayModeChangeRedrawsTheWholeVisiblePartInTheNewMode)
{
    DisplayMode mode;
    const LONG w = static_cast<LONG>(mode.Start().dmPelsWidth), h = static_cast<LONG>(mode.Start().dmPelsHeight);
    const DWORD bits = mode.Start().dmBitsPerPel;
    ASSERT_EQ("", velmora.ResizeClient(640, 480));
    const LONG cxWindow = WindowRect(hMain).right - WindowRect(hMain).left;
    const LONG cyWindow = WindowRect(hMain).bottom - WindowRect(hMain).top;
    const struct {
        const char* what;
        LONG cx, cy;
        POINT topLeft;
    } steps[] = {
        {"grown, past the old edges", w + 320, h + 176, {w - cxWindow / 2, h - cyWindow / 2}},
        {"shrunk, past the new edges", w - 256, h - 256, {w - 256 - cxWindow / 2, h - 256 - cyWindow / 2}},
        {"back to the start's, past its edges", w, h, {w - cxWindow / 2, h - cyWindow / 2}},
    };
    int shift = kStartShift;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.what << ": " << step.cx << "x" << step.cy << "x" << bits);
        // Each change finds the window wholly on the screen, as a user's would be.
        const RECT onScreen = {50, 50, 50 + cxWindow, 50 + cyWindow};
        ::SetWindowPos(hMain, nullptr, onScreen.left, onScreen.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ("", WaitForWindowState(hMain, "the window at " + Text(onScreen),
                                         [&] { return WindowRect(hMain) == onScreen; }));

        ASSERT_EQ("", mode.Change(static_cast<DWORD>(step.cx), static_cast<DWORD>(step.cy), bits));

        const RECT past = {step.topLeft.x, step.topLeft.y, step.topLeft.x + cxWindow, step.topLeft.y + cyWindow};
        ::SetWindowPos(hMain, nullptr, past.left, past.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ("", WaitForWindowState(hMain, "the window at " + Text(past),
                                         [&] { return WindowRect(hMain) == past; }));
        ASSERT_EQ(640, ClientSize(hMain).cx);

        // The wheel goes to the window in front, with the pointer over what
        // lies on the screen.
        ASSERT_EQ("", velmora.BringToFront());
        ASSERT_EQ("", TurnWheelAt(velmora.OverClient(), -1));
        EXPECT_EQ("", velmora.WaitForFrame(--shift));
    }
}
