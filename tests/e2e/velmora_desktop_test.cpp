#include <gtest/gtest.h>

#include "clientsize.h"
#include "velmoratest.h"
#include "windowinfo.h"
#include "xinput.h"

// Velmora framed by a window manager (openbox), without Wine's virtual
// desktop, driven through the X server, where the manager sees the input
// first, as it sees a user's.

namespace {

TEST_F(VelmoraTest, F1ThroughTheWindowManagerOpensTheAboutBox)
{
    ASSERT_EQ("", XPressKey("F1"));
    CheckTheAboutBoxAndCloseIt(VK_RETURN);
}

TEST_F(VelmoraTest, ARightClickThroughTheWindowManagerShowsTheSystemMenuWhoseAboutEntryOpensTheAboutBox)
{
    const POINT at = velmora.OverClient();
    ASSERT_EQ("", XClickRightAt(at));
    const HWND hMenu = velmora.WaitForWindow(nullptr, L"#32768");
    ASSERT_TRUE(hMenu) << "no menu; " << velmora.Windows();
    const RECT rc = WindowRect(hMenu);
    EXPECT_EQ(Text(at), Text(POINT{rc.left, rc.top}));

    ASSERT_EQ("", XPressKey("o"));
    CheckTheAboutBoxAndCloseIt(VK_ESCAPE);
}

// The manager's frame sizes the window, and the rings fit each size.
TEST_F(VelmoraTest, DraggingTheWindowManagersCornerResizesAndTheRingsFitTheFinalSize)
{
    const SIZE drags[] = {{120, 70}, {-200, -110}};
    for (const SIZE& drag : drags) {
        SCOPED_TRACE(testing::Message() << "corner dragged by " << drag.cx << "," << drag.cy);
        const SIZE start = ClientSize(hMain);
        const SIZE target = {start.cx + drag.cx, start.cy + drag.cy};
        // Openbox's frame has a handle under the client area, 5 pixels high,
        // with a grip at each end that sizes the window from that corner.
        const RECT client = ClientOnScreen(hMain);
        const POINT grip = {client.right - 5, client.bottom + 2};

        ASSERT_EQ("", XDragFromTo(grip, {grip.x + drag.cx, grip.y + drag.cy}, "the client size " + Text(target),
                                  [&] { return ClientSize(hMain) == target; }))
            << WindowState(hMain);
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }
}

} // namespace
