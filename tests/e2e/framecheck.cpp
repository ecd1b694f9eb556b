#include "framecheck.h"

#include "clientsize.h"
#include "display.h"
#include "expectedframe.h"
#include "frametext.h"
#include "screenpicture.h"

std::string FrameDifferences(HWND hWnd, int shift)
{
    const RECT visible = ClientPartOnScreen(hWnd);
    if (::IsRectEmpty(&visible))
        return "the client area is off the screen";
    const DDPIXELFORMAT pf = DisplayPixelFormat();
    const Picture shown = ClientPicture(hWnd, visible, pf);

    // The program sizes its text's surface to the widest text of its frame
    // time in its surfaces' default font, which on Wine is the screen's too.
    ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), static_cast<int8_t>(shift), pf);
    expected.ExpectTextOfSize(ScreenTextExtent(kWidestFrameTime));
    const std::string differences = expected.DifferencesIn(shown, visible);
    if (!differences.empty())
        return "at shift " + std::to_string(shift) + ": " + differences;
    return std::string();
}
