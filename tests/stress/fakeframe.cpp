#include "fakeframe.h"

#include "ddsurface.h"
#include "fakeddraw.h"
#include "fakesurface.h"
#include "picture.h"
#include "stressdlg.h"

RECT TextRectOf(const FakeBitmap& text)
{
    return RECT{20, 20, 20 + static_cast<LONG>(text.Width()), 20 + static_cast<LONG>(text.Height())};
}

std::string DisplayDifferences(const CStressDlg& dlg)
{
    // Read straight from the fake's bitmaps: asking the surfaces would add
    // calls to the log.
    const FakeDDraw& fake = FakeDDraw::Instance();
    const FakeSurface* pBack = fake.Surface(dlg.Screen().BackBuffer());
    const FakeSurface* pText = dlg.TextSurface() ? fake.Surface(dlg.TextSurface()->SurfaceInterface()) : nullptr;
    if (!pBack || !pText || !fake.Display())
        return "no back buffer, text surface or display";

    RECT rc;
    ::GetClientRect(dlg.GetSafeHwnd(), &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(dlg.GetSafeHwnd(), &origin);
    const Picture shown = fake.Display()->ToPicture(
        RECT{origin.x, origin.y, origin.x + rc.right, origin.y + rc.bottom});
    if (shown.Width() != rc.right || shown.Height() != rc.bottom)
        return "the client area is not all on the display";

    // The rings, with the text surface's pixels where the dialog copies them.
    Picture expected = RingPicture(SIZE{rc.right, rc.bottom}, static_cast<int8_t>(dlg.RingShift()),
                                   pBack->Bitmap().Format().Describe());
    const RECT rcText = TextRectOf(pText->Bitmap());
    expected.Put(pText->Bitmap().ToPicture(), rcText.left, rcText.top);
    return shown.DifferencesFrom(expected);
}
