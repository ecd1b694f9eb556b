/*
 * Rebuilds the frame the client area should hold from the dialog's ring shift and the text
 * surface's pixels, then compares it with the picture presented to the window.
 */
#include "fakeframe.h"

#include "clientsize.h"
#include "ddsurface.h"
#include "expectedframe.h"
#include "fakeddraw.h"
#include "fakesurface.h"
#include "presentedframe.h"
#include "observedvelmoradlg.h"

std::string DisplayDifferences(const CObservedVelmoraDlg& dlg)
{
    // Read straight from the fake's bitmaps: asking the surfaces would add
    // calls to the log.
    const FakeDDraw& fake = FakeDDraw::Instance();
    const FakeSurface* pBack = fake.Surface(dlg.m_Screen.BackBuffer());
    const FakeSurface* pText = dlg.TextSurface() ? fake.Surface(dlg.TextSurface()->SurfaceInterface()) : nullptr;
    // A missing surface gives a non-empty text, so a caller that expects an empty result sees a
    // mismatch.
    if (!pBack || !pText)
        return "no back buffer or text surface";

    const HWND hWnd = dlg.GetSafeHwnd();
    ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), dlg.RingShift(), pBack->Bitmap().Format().Describe());
    expected.PutText(pText->Bitmap().ToPicture());
    return expected.DifferencesIn(PresentedPicture(hWnd));
}
