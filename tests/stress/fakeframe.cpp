#include "fakeframe.h"

#include <cstring>

#include "ddsurface.h"
#include "fakeddraw.h"
#include "fakesurface.h"
#include "framepicture.h"
#include "stressdlg.h"

PixelView ViewOf(const FakeBitmap& bitmap)
{
    return PixelView{bitmap.Bits(), bitmap.Pitch(), bitmap.Format().BytesPerPixel(),
                     static_cast<LONG>(bitmap.Width()), static_cast<LONG>(bitmap.Height())};
}

DDSURFACEDESC2 DescOf(const FakeBitmap& bitmap)
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
    desc.dwWidth = bitmap.Width();
    desc.dwHeight = bitmap.Height();
    desc.lPitch = bitmap.Pitch();
    desc.ddpfPixelFormat = bitmap.Format().Describe();
    return desc;
}

RECT TextRectOf(const FakeBitmap& text)
{
    return RECT{20, 20, 20 + static_cast<LONG>(text.Width()), 20 + static_cast<LONG>(text.Height())};
}

std::string DisplayDifferences(const CStressDlg& dlg)
{
    const FakeDDraw& fake = FakeDDraw::Instance();
    const FakeSurface* pBack = fake.Surface(dlg.Screen().BackBuffer());
    const FakeSurface* pText = dlg.TextSurface() ? fake.Surface(dlg.TextSurface()->SurfaceInterface()) : nullptr;
    if (!pBack || !pText || !fake.Display())
        return "no back buffer, text surface or display";

    RECT rc;
    ::GetClientRect(dlg.GetSafeHwnd(), &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(dlg.GetSafeHwnd(), &origin);
    ::GdiFlush();
    const PixelView shown = ViewOf(*fake.Display()).Crop(
        RECT{origin.x, origin.y, origin.x + rc.right, origin.y + rc.bottom});
    if (shown.nWidth != rc.right || shown.nHeight != rc.bottom)
        return "the client area is not all on the display";

    const CFramePicture rings(DescOf(pBack->Bitmap()), rc.right, rc.bottom, static_cast<int8_t>(dlg.RingShift()));
    const RECT rcText = TextRectOf(pText->Bitmap());
    std::string fault;
    if (const long n = CountDifferences(shown, rings.View(), &rcText))
        fault = std::to_string(n) + " pixels on the display are not the rings";
    if (const long n = CountDifferences(shown.Crop(rcText), ViewOf(pText->Bitmap())))
        fault += (fault.empty() ? "" : "; ") + std::to_string(n) + " pixels on the display are not the text";
    return fault;
}
