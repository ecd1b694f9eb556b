#include "presentedframe.h"

#include "clientsize.h"
#include "fakeddraw.h"

std::string PresentedDifferences(HWND hWnd, const ExpectedFrame& expected)
{
    // Read straight from the fake's display: asking a surface would add calls
    // to the log.
    const FakeBitmap* pDisplay = FakeDDraw::Instance().Display();
    if (!pDisplay)
        return "nothing presented";
    return expected.DifferencesIn(pDisplay->ToPicture(ClientOnScreen(hWnd)));
}
