#include "framecheck.h"

#include "display.h"
#include "expectedframe.h"
#include "frametext.h"
#include "screenpicture.h"

std::string FrameDifferences(HWND hWnd, int shift)
{
    RECT client;
    ::GetClientRect(hWnd, &client);
    const SIZE size = {client.right, client.bottom};
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    ::OffsetRect(&client, origin.x, origin.y);

    // A window may reach past the screen's edges, where nothing is shown.
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    RECT visible;
    if (!::IntersectRect(&visible, &client, &screen))
        return "the client area is off the screen";

    const DDPIXELFORMAT pf = DisplayPixelFormat();
    const Picture shown = ScreenPicture(visible, pf);
    ::OffsetRect(&visible, -origin.x, -origin.y);

    // The program sizes its text's surface to the widest text of its frame
    // time in its surfaces' default font, which on Wine is the screen's too.
    ExpectedFrame expected = ExpectedFrame::Rings(size, static_cast<int8_t>(shift), pf);
    expected.ExpectTextOfSize(ScreenTextExtent(kWidestFrameTime));
    const std::string differences = expected.DifferencesIn(shown, visible);
    if (!differences.empty())
        return "at shift " + std::to_string(shift) + ": " + differences;
    return std::string();
}
