#include "presentedframe.h"

#include "clientsize.h"
#include "fakeddraw.h"

Picture PresentedPicture(HWND hWnd)
{
    // Read straight from the fake's display: asking a surface would add calls
    // to the log.
    const FakeBitmap* pDisplay = FakeDDraw::Instance().Display();
    if (!pDisplay)
        return Picture(0, 0, Rgb888Format());
    return pDisplay->ToPicture(ClientOnScreen(hWnd));
}
