#include "framecheck.h"

#include "display.h"
#include "ringpicture.h"

const char kTimingTextTemplate[] = "__________";

RECT TimingTextRect()
{
    const SIZE size = ScreenTextExtent(kTimingTextTemplate);
    return RECT{20, 20, 20 + size.cx, 20 + size.cy};
}

std::string FrameDifferences(HWND hWnd, int shift)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    ::OffsetRect(&rc, origin.x, origin.y);

    const DDPIXELFORMAT pf = DisplayPixelFormat();
    const Picture shown = CaptureScreen(rc, pf);
    const RECT text = TimingTextRect();

    std::string differences = shown.DifferencesOutside(RingPicture(shown.Width(), shown.Height(), shift, pf), text);
    if (!differences.empty())
        return "rings at shift " + std::to_string(shift) + ": " + differences;

    const uint32_t yellow = pf.dwRBitMask | pf.dwGBitMask;
    differences = shown.TextOnBlackInside(text, yellow);
    if (!differences.empty())
        return "timing text: " + differences;
    return std::string();
}
