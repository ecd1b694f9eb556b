/*
 * Checks how CDDScreen makes surfaces with NewSurface and NewTextSurface, against a fake
 * DirectDraw that logs calls, counts live objects and keeps pixels that can be read back. Open()
 * puts a screen in a window and empties the log, so what a test finds there comes from the call
 * under test. The outcomes differ in what becomes of the caller's pointer: a refused argument
 * leaves it alone, a failed creation nulls it, and a failure while printing still hands out the
 * surface. A surface handed out belongs to the caller, who deletes it.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ddscreen.h"
#include "ddsurface.h"
#include "fakeddrawfixture.h"
#include "fakesurface.h"
#include "testpixels.h"
#include "testwindow.h"

using ::testing::ElementsAre;

namespace {

const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kCyan = RGB(0, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
// A marker that is compared but not dereferenced. A pointer that still equals it was not written
// by the call, which a pointer starting out null could not show.
CDDSurface* const kPlaceholder = reinterpret_cast<CDDSurface*>(0x1234);

// The size of a text in a device context, with the font if given.
SIZE TextExtent(HDC hdc, HFONT hFont, const char* pszText)
{
    // Without a font the one already selected in the device context does the measuring, and hOld
    // stays null so that nothing is put back below.
    HGDIOBJ hOld = hFont ? SelectObject(hdc, hFont) : nullptr;
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, pszText, static_cast<int>(std::strlen(pszText)), &size);
    if (hOld)
        SelectObject(hdc, hOld);
    return size;
}

SIZE ScreenTextExtent(HFONT hFont, const char* pszText)
{
    // A null window gives the device context of the whole screen, which has to be released with
    // the same null window.
    HDC hdc = GetDC(nullptr);
    const SIZE size = TextExtent(hdc, hFont, pszText);
    ReleaseDC(nullptr, hdc);
    return size;
}

// The size of a text in the device context of the surface, where it is printed.
SIZE SurfaceTextExtent(IDirectDrawSurface7* pSurface, HFONT hFont, const char* pszText)
{
    // EXPECT and not ASSERT, since a gtest ASSERT can't be used in a function that returns a
    // value. The GetDC and ReleaseDC here are logged by the fake like others, so tests compare the
    // log before they call this.
    HDC hdc = nullptr;
    EXPECT_EQ(DD_OK, pSurface->GetDC(&hdc));
    const SIZE size = TextExtent(hdc, hFont, pszText);
    pSurface->ReleaseDC(hdc);
    return size;
}

// The window is a member, so it outlives the CDDScreen objects, which are locals of the test
// bodies.
class DDScreenSurfacesTest : public FakeDDrawFixture {
protected:
    // A failed ASSERT in here leaves only this helper, not the test that called it. The log is
    // cleared last, so that the calls made while opening don't count in the test.
    void Open(CDDScreen& screen)
    {
        ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
        fake.ClearLog();
    }

    TestWindow window;
};

// The second case settles the order: with no open screen and no pointer, the answer is the
// screen's E_POINTER. A missing pointer gets E_INVALIDARG only on an open screen.
TEST_F(DDScreenSurfacesTest, NewSurfaceChecksTheScreenBeforeThePointer)
{
    struct Case {
        bool bOpen;
        bool bPointer;
        HRESULT expected;
    };
    for (const Case& c : {Case{false, true, E_POINTER}, Case{false, false, E_POINTER}, Case{true, false, E_INVALIDARG}}) {
        SCOPED_TRACE(testing::Message() << "open " << c.bOpen << ", pointer " << c.bPointer);
        CDDScreen screen;
        if (c.bOpen)
            Open(screen);
        CDDSurface* pSurface = kPlaceholder;

        EXPECT_EQ(c.expected, screen.NewSurface(c.bPointer ? &pSurface : nullptr, 30, 20));

        // Tells something in the first case alone, where the address of pSurface was passed: a
        // refused call must leave the pointer as it was.
        EXPECT_EQ(kPlaceholder, pSurface);
        EXPECT_EQ(0u, fake.Count("IDirectDraw7::CreateSurface"));
    }
}

TEST_F(DDScreenSurfacesTest, NewSurfaceHandsOutAnOffscreenPlainSurface)
{
    CDDScreen screen;
    Open(screen);
    CDDSurface* pSurface = kPlaceholder;

    ASSERT_EQ(S_OK, screen.NewSurface(&pSurface, 30, 20));

    ASSERT_NE(nullptr, pSurface);
    const FakeCall* pCreate = fake.Last("IDirectDraw7::CreateSurface");
    ASSERT_NE(nullptr, pCreate);
    // The request has to reach the DirectDraw object that the screen itself holds.
    EXPECT_EQ(fake.IdOf(screen.DirectDrawObject()), pCreate->object);
    // The size of a DDSURFACEDESC2 in a 32-bit build. DirectDraw recognizes the structure by this
    // field.
    EXPECT_EQ(124u, pCreate->size);
    // The flags name the fields that count. Without DDSD_PIXELFORMAT among them, the pixel format
    // is left to DirectDraw.
    EXPECT_EQ(DWORD(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH), pCreate->flags);
    EXPECT_EQ(DWORD(DDSCAPS_OFFSCREENPLAIN), pCreate->caps);
    EXPECT_EQ(30u, pCreate->width);
    EXPECT_EQ(20u, pCreate->height);
    EXPECT_EQ(30u, pSurface->Desc().dwWidth);

    // Fetched before the delete, as the wrapper can't be asked afterwards. The fake still knows a
    // surface whose last reference is gone, so its count can be read as 0.
    IDirectDrawSurface7* pInterface = pSurface->SurfaceInterface();
    delete pSurface;
    EXPECT_EQ(0u, fake.Surface(pInterface)->Refs());
}

// One creation fails by an injected error. The other is refused by the fake itself, because 0x20
// is no valid size.
TEST_F(DDScreenSurfacesTest, FailedCreationLeavesThePointerNullAndNothingBehind)
{
    struct Case {
        const char* name;
        DWORD dwWidth;
        HRESULT injected; // S_OK: none
        HRESULT expected;
    };
    const Case cases[] = {
        {"refused", 30, DDERR_OUTOFVIDEOMEMORY, DDERR_OUTOFVIDEOMEMORY},
        {"zero width", 0, S_OK, DDERR_INVALIDPARAMS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDDScreen screen;
        Open(screen);
        // Counted after Open, so the screen's own objects are in both counts and a difference can
        // only come from NewSurface.
        const int nLive = fake.LiveCount();
        if (c.injected != S_OK)
            fake.Fail("IDirectDraw7::CreateSurface", c.injected);
        CDDSurface* pSurface = kPlaceholder;

        EXPECT_EQ(c.expected, screen.NewSurface(&pSurface, c.dwWidth, 20));

        EXPECT_EQ(nullptr, pSurface);
        EXPECT_EQ(nLive, fake.LiveCount());
    }
}

// Each case lacks one thing and gets the same E_INVALIDARG. That includes the screen that isn't
// open, for which NewSurface answers E_POINTER.
TEST_F(DDScreenSurfacesTest, NewTextSurfaceWantsScreenTextAndPointer)
{
    struct Case {
        const char* name;
        bool bOpen;
        const char* pszText;
        bool bPointer;
    };
    const Case cases[] = {
        {"empty screen", false, "time", true},
        {"no text", true, nullptr, true},
        {"no pointer", true, "time", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDDScreen screen;
        if (c.bOpen)
            Open(screen);
        CDDSurface* pSurface = kPlaceholder;

        EXPECT_EQ(E_INVALIDARG, screen.NewTextSurface(c.bPointer ? &pSurface : nullptr, nullptr, c.pszText,
                                                      kBlack, kYellow));

        EXPECT_EQ(kPlaceholder, pSurface);
        EXPECT_EQ(0u, fake.Count("IDirectDraw7::CreateSurface"));
    }
}

// The text is measured in a surface's device context, where it is printed,
// whose default font need not be the screen's.
TEST_F(DDScreenSurfacesTest, NewTextSurfaceIsSizedToTheTextWhereItIsPrintedAndShowsIt)
{
    HFONT hFont = CreateFontA(36, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    HFONT hSurfaceFont = CreateFontA(24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    const char kText[] = "time: 9999ms";
    // Makes sure the fonts really measure differently here. If they gave the default font's size,
    // the cases below would pass even with the font ignored.
    ASSERT_NE(ScreenTextExtent(nullptr, kText).cy, ScreenTextExtent(hFont, kText).cy);
    ASSERT_NE(ScreenTextExtent(nullptr, kText).cx, ScreenTextExtent(hSurfaceFont, kText).cx);
    struct Case {
        const char* name;
        HFONT hFont;         // given to NewTextSurface
        HFONT hSurfaceFont;  // what the surfaces' device contexts print in by default
    };
    const Case cases[] = {
        {"default font", nullptr, nullptr},
        {"with a font", hFont, nullptr},
        {"surfaces with another default font than the screen's", nullptr, hSurfaceFont},
        {"with a font, on such surfaces", hFont, hSurfaceFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass, null included, so that the font of one case doesn't carry over into
        // the next.
        fake.SetSurfaceFont(c.hSurfaceFont);
        CDDScreen screen;
        Open(screen);
        CDDSurface* pSurface = nullptr;

        ASSERT_EQ(S_OK, screen.NewTextSurface(&pSurface, c.hFont, kText, kBlack, kYellow));

        ASSERT_NE(nullptr, pSurface);
        // Declared after the screen and so destroyed before it, on an early return from a failed
        // ASSERT as well.
        std::unique_ptr<CDDSurface> owner(pSurface);
        // Measured on a surface of its own, gone before the text's is made.
        EXPECT_THAT(fake.Methods(), ElementsAre("IDirectDraw7::CreateSurface", "IDirectDrawSurface7::GetSurfaceDesc",
                                                "IDirectDrawSurface7::GetDC", "IDirectDrawSurface7::ReleaseDC",
                                                "IDirectDrawSurface7::Release",
                                                "IDirectDraw7::CreateSurface", "IDirectDrawSurface7::GetSurfaceDesc",
                                                "IDirectDrawSurface7::Restore", "IDirectDrawSurface7::GetDC",
                                                "IDirectDrawSurface7::ReleaseDC"));
        // The last creation is that of the text's surface. The measuring surface came first.
        const FakeCall* pCreate = fake.Last("IDirectDraw7::CreateSurface");
        EXPECT_EQ(DWORD(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH), pCreate->flags);
        EXPECT_EQ(DWORD(DDSCAPS_OFFSCREENPLAIN), pCreate->caps);
        // Measured the way NewTextSurface has to do it, in a surface's device context. This logs
        // calls of its own and so comes after the check of the log.
        const SIZE extent = SurfaceTextExtent(pSurface->SurfaceInterface(), c.hFont, kText);
        EXPECT_EQ(DWORD(extent.cx), pCreate->width);
        EXPECT_EQ(DWORD(extent.cy), pCreate->height);
        // The text in yellow on black; nothing of a new surface's content stays.
        const FakeSurface& surface = *fake.Surface(pSurface->SurfaceInterface());
        const RECT all = {0, 0, LONG(surface.Width()), LONG(surface.Height())};
        // Only as many bytes as a pixel has are set and the rest stay 0, to match a pixel value
        // read back: at 2 bytes per pixel dwNew is 0xA5A5.
        DWORD dwNew = 0;
        std::memset(&dwNew, 0xA5, surface.Format().BytesPerPixel());
        // Loose lower bounds, as the exact glyphs depend on the fonts installed. A text of 80 x 16
        // would need more than 40 yellow and more than 640 black pixels.
        EXPECT_GT(CountPixels(surface.Bitmap(), all, surface.Format().FromColorref(kYellow)), extent.cx / 2);
        EXPECT_GT(CountPixels(surface.Bitmap(), all, surface.Format().FromColorref(kBlack)), extent.cx * extent.cy / 2);
        EXPECT_EQ(0, CountPixels(surface.Bitmap(), all, dwNew));
    }
    // The fake lets go of the font before it is deleted, since GDI can't delete a font that is
    // still selected into a device context.
    fake.SetSurfaceFont(nullptr);
    DeleteObject(hFont);
    DeleteObject(hSurfaceFont);
}

// What GDI draws of the text, not only its cells, lies inside the surface.
TEST_F(DDScreenSurfacesTest, NewTextSurfaceHoldsAllTheInkOfItsText)
{
    // The lowest 32-bit integer, whose 11 characters are the most such a number can take in
    // decimal.
    const char kText[] = "time: -2147483648ms";
    CDDScreen screen;
    Open(screen);
    CDDSurface* pText = nullptr;
    CDDSurface* pWide = nullptr;
    ASSERT_EQ(S_OK, screen.NewTextSurface(&pText, nullptr, kText, kBlack, kYellow));
    std::unique_ptr<CDDSurface> textOwner(pText);
    // Much roomier than the text, so ink that reaches past the text's cells is not cut off and can
    // be found.
    ASSERT_EQ(S_OK, screen.NewSurface(&pWide, 400, 80));
    std::unique_ptr<CDDSurface> wideOwner(pWide);

    ASSERT_EQ(S_OK, pWide->PrintText(nullptr, kText, 0, 0, kBlack, kYellow));

    const FakeSurface& wide = *fake.Surface(pWide->SurfaceInterface());
    // Whatever isn't background counts as ink, so shades between the two colours are found as
    // well.
    const DWORD dwBlack = wide.Format().FromColorref(kBlack);
    // Both end up one past the last ink pixel, so they compare directly with a width or height:
    // ink in column 99 gives 100, which just fits a surface 100 wide.
    LONG right = 0, bottom = 0;
    for (LONG y = 0; y < 80; ++y)
        for (LONG x = 0; x < 400; ++x)
            if (wide.Pixel(x, y) != dwBlack) {
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    // Without any ink both limits below would hold for nothing.
    ASSERT_GT(right, 0);
    EXPECT_LE(right, LONG(pText->Desc().dwWidth));
    EXPECT_LE(bottom, LONG(pText->Desc().dwHeight));
}

// NewTextSurface creates two surfaces, one to measure in and one for the text. The cases stop it
// at the first creation, between the two and at the second.
TEST_F(DDScreenSurfacesTest, NewTextSurfaceWhoseCreationFailsLeavesThePointerNull)
{
    struct Case {
        const char* name;
        const char* pszText;
        const char* failing;  // null: nothing injected
        int nth;
        HRESULT injected;
        HRESULT expected;
    };
    const Case cases[] = {
        {"the measuring surface refused", "time", "IDirectDraw7::CreateSurface", 1, DDERR_OUTOFMEMORY, DDERR_OUTOFMEMORY},
        {"no DC to measure in", "time", "IDirectDrawSurface7::GetDC", 1, DDERR_GENERIC, DDERR_GENERIC},
        {"the text's surface refused", "time", "IDirectDraw7::CreateSurface", 2, DDERR_OUTOFMEMORY, DDERR_OUTOFMEMORY},
        {"empty text, so a 0x0 surface", "", nullptr, 0, S_OK, DDERR_INVALIDPARAMS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDDScreen screen;
        Open(screen);
        // An equal count afterwards shows that the measuring surface was released too, also when
        // the text's surface was the one refused.
        const int nLive = fake.LiveCount();
        if (c.failing)
            fake.Fail(c.failing, c.injected, c.nth);
        CDDSurface* pSurface = kPlaceholder;

        EXPECT_EQ(c.expected, screen.NewTextSurface(&pSurface, nullptr, c.pszText, kBlack, kYellow));

        // The placeholder is gone even where only the measuring failed, so the pointer is nulled
        // before or along with that step.
        EXPECT_EQ(nullptr, pSurface);
        EXPECT_EQ(nLive, fake.LiveCount());
    }
}

// Once the text's surface exists, a failure to print returns the error but still sets the pointer.
// The caller must delete the surface although the call failed.
TEST_F(DDScreenSurfacesTest, NewTextSurfaceWhoseDrawingFailsHandsTheSurfaceToTheCaller)
{
    struct Case {
        const char* failing;
        int nth;  // the first GetDC measures the text, the second prints it
    };
    for (const Case& c : {Case{"IDirectDrawSurface7::Restore", 1}, Case{"IDirectDrawSurface7::GetDC", 2}}) {
        SCOPED_TRACE(c.failing);
        CDDScreen screen;
        Open(screen);
        fake.Fail(c.failing, DDERR_SURFACELOST, c.nth);
        CDDSurface* pSurface = nullptr;

        EXPECT_EQ(DDERR_SURFACELOST, screen.NewTextSurface(&pSurface, nullptr, "time", kBlack, kYellow));

        ASSERT_NE(nullptr, pSurface);
        IDirectDrawSurface7* pInterface = pSurface->SurfaceInterface();
        // The wrapper holds the one reference, so deleting it brings the count to 0.
        EXPECT_EQ(1u, fake.Surface(pInterface)->Refs());
        delete pSurface;
        EXPECT_EQ(0u, fake.Surface(pInterface)->Refs());
    }
}

TEST_F(DDScreenSurfacesTest, NarrowerTextLeavesNothingOfTheEarlierText)
{
    CDDScreen screen;
    Open(screen);
    CDDSurface* pSurface = nullptr;
    // The longer text fixes the size of the surface. PrintText later draws into that same size.
    ASSERT_EQ(S_OK, screen.NewTextSurface(&pSurface, nullptr, "time: 12345ms", kBlack, kYellow));
    std::unique_ptr<CDDSurface> owner(pSurface);
    const FakeSurface& surface = *fake.Surface(pSurface->SurfaceInterface());
    const RECT all = {0, 0, LONG(surface.Width()), LONG(surface.Height())};
    const DWORD dwYellow = surface.Format().FromColorref(kYellow);
    const DWORD dwCyan = surface.Format().FromColorref(kCyan);
    const DWORD dwBlack = surface.Format().FromColorref(kBlack);
    // Shows that there was yellow to wipe out. Otherwise finding none at the end would prove
    // nothing.
    ASSERT_GT(CountPixels(surface.Bitmap(), all, dwYellow), 0);
    // Measured with a null font in the surface's own context, the same as the PrintText below
    // uses.
    const LONG narrow = SurfaceTextExtent(pSurface->SurfaceInterface(), nullptr, "ab").cx;

    // Another foreground colour tells the new glyphs from leftovers of the old ones.
    EXPECT_EQ(S_OK, pSurface->PrintText(nullptr, "ab", 0, 0, kBlack, kCyan));

    // The part to the right of the new text, which must be background throughout. With a surface
    // of 90 x 16 and a text 14 wide, that is 76 * 16 = 1216 black pixels.
    const RECT right = {narrow, 0, all.right, all.bottom};
    EXPECT_GT(CountPixels(surface.Bitmap(), all, dwCyan), 0);
    EXPECT_EQ(0, CountPixels(surface.Bitmap(), all, dwYellow));
    EXPECT_EQ((all.right - narrow) * all.bottom, CountPixels(surface.Bitmap(), right, dwBlack));
}

} // namespace
