#include "framecheck.h"

#include "display.h"
#include "picture.h"
#include "screenpicture.h"
#include "textonblack.h"

namespace {

// The program sizes its timing text's surface to the longest text of its
// frame time, in its surfaces' default font (on Wine the screen's too), and
// puts it at (20, 20) of the client area.
const char kTimingTextTemplate[] = "time: -2147483648ms";
const int kTimingTextAt = 20;

} // namespace

std::string FrameDifferences(HWND hWnd, int shift)
{
    RECT client;
    ::GetClientRect(hWnd, &client);
    const int width = client.right, height = client.bottom;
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
    const Picture expected = RingPicture(SIZE{width, height}, static_cast<int8_t>(shift), pf).Part(visible);

    // The timing text, as far as it lies on the screen.
    const SIZE textSize = ScreenTextExtent(kTimingTextTemplate);
    const RECT fullText = {kTimingTextAt, kTimingTextAt, kTimingTextAt + textSize.cx, kTimingTextAt + textSize.cy};
    RECT text;
    const bool bTextShown = ::IntersectRect(&text, &fullText, &visible) != FALSE;
    ::OffsetRect(&text, -visible.left, -visible.top);

    std::string differences = shown.DifferencesFrom(expected, text);
    if (!differences.empty())
        return "rings at shift " + std::to_string(shift) + ": " + differences;
    if (!bTextShown)
        return std::string();

    const uint32_t yellow = pf.dwRBitMask | pf.dwGBitMask;
    differences = TextOnBlackInside(shown, text, yellow);
    if (!differences.empty())
        return "timing text: " + differences;
    return std::string();
}
