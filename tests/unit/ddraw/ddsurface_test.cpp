/*
 * Checks CDDSurface without a screen, on a DirectDraw object and a fake that come from the
 * fixture. CreateFromDesc makes the surface and then reads back its description, PrintText goes
 * through Restore, GetDC and ReleaseDC and ends at the first error, and the destructor gives up
 * the reference. The tests compare the logged calls with that order and look at the pixels in the
 * fake. The log is cleared after the setup wherever creation would otherwise show up in it.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>

#include "ddsurface.h"
#include "fakeddrawobjectfixture.h"
#include "fakesurface.h"
#include "testpixels.h"

using ::testing::ElementsAre;

namespace {

const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlack = RGB(0, 0, 0);

DDSURFACEDESC2 PlainDesc(DWORD dwWidth, DWORD dwHeight)
{
    DDSURFACEDESC2 desc;
    // Zeroed before anything is set, so the fields not named below are 0 and not leftovers from
    // the stack.
    std::memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    // No pixel format is asked for, so the surface gets that of the display, which tests choose
    // with SetDisplayFormat.
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = dwWidth;
    desc.dwHeight = dwHeight;
    return desc;
}

// CDDSurface on its own: a DirectDraw object from the fake, in normal mode.
class DDSurfaceTest : public FakeDDrawObjectFixture {
protected:
    // Finds the fake behind the wrapper's interface, whose pixels can be read without a Lock or
    // GetDC that would end up in the log.
    FakeSurface* Fake(const CDDSurface& surface) const { return fake.Surface(surface.SurfaceInterface()); }
};

TEST_F(DDSurfaceTest, CreateFromDescKeepsWhatDirectDrawGranted)
{
    // Has to come before the creation, since the surface is given the display's format when it is
    // made.
    fake.SetDisplayFormat(FakePixelFormat::Rgb565());
    CDDSurface surface;
    DDSURFACEDESC2 desc = PlainDesc(30, 20);

    EXPECT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));

    ASSERT_NE(nullptr, Fake(surface));
    EXPECT_THAT(fake.Methods(), ElementsAre("IDirectDraw7::CreateSurface", "IDirectDrawSurface7::GetSurfaceDesc"));
    EXPECT_EQ(124u, fake.Last("IDirectDrawSurface7::GetSurfaceDesc")->size);
    // Pitch and pixel format come from DirectDraw, not from the request.
    const DDSURFACEDESC2& granted = surface.Desc();
    EXPECT_EQ(30u, granted.dwWidth);
    EXPECT_EQ(20u, granted.dwHeight);
    // 30 pixels of 2 bytes make 60, already a multiple of 4, so the row has no padding.
    EXPECT_EQ(60, granted.lPitch);
    EXPECT_EQ(16u, granted.ddpfPixelFormat.dwRGBBitCount);
    // The six green bits of 5-6-5, bits 5 to 10.
    EXPECT_EQ(0x07E0u, granted.ddpfPixelFormat.dwGBitMask);
}

TEST_F(DDSurfaceTest, FailedCreationHoldsNothingAndReleasesNothing)
{
    {
        // The inner scope ends the wrapper before the log is compared, so a Release from its
        // destructor would be seen.
        CDDSurface surface;
        DDSURFACEDESC2 desc = PlainDesc(30, 20);
        fake.Fail("IDirectDraw7::CreateSurface", DDERR_OUTOFVIDEOMEMORY);

        EXPECT_EQ(DDERR_OUTOFVIDEOMEMORY, surface.CreateFromDesc(dd, &desc));
        EXPECT_EQ(nullptr, surface.SurfaceInterface());
    }
    EXPECT_THAT(fake.Methods(), ElementsAre("IDirectDraw7::CreateSurface"));
}

// A failed GetSurfaceDesc doesn't fail the creation: the surface is kept and the result is still
// S_OK.
TEST_F(DDSurfaceTest, FailedDescriptionReadStillCreates)
{
    CDDSurface surface;
    DDSURFACEDESC2 desc = PlainDesc(30, 20);
    fake.Fail("IDirectDrawSurface7::GetSurfaceDesc", DDERR_GENERIC);

    EXPECT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));
    EXPECT_NE(nullptr, surface.SurfaceInterface());
}

TEST_F(DDSurfaceTest, DestructorReleasesTheSurfaceOnce)
{
    // Outside the scope, because the name of the call is looked up by this pointer when the
    // wrapper is already gone.
    IDirectDrawSurface7* pInterface;
    {
        CDDSurface surface;
        DDSURFACEDESC2 desc = PlainDesc(8, 8);
        ASSERT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));
        pInterface = surface.SurfaceInterface();
        fake.ClearLog();
    }
    EXPECT_THAT(fake.CallNames(), ElementsAre(fake.CallName(pInterface, "Release")));
}

// A wrapper never created, one whose creation failed and a null text all get E_INVALIDARG.
TEST_F(DDSurfaceTest, PrintTextChecksItsArgumentsBeforeAnyCall)
{
    DDSURFACEDESC2 desc = PlainDesc(8, 8);
    {
        CDDSurface neverCreated;
        EXPECT_EQ(E_INVALIDARG, neverCreated.PrintText(nullptr, "x", 0, 0, kBlack, kYellow));

        CDDSurface failed;
        fake.Fail("IDirectDraw7::CreateSurface", DDERR_GENERIC);
        failed.CreateFromDesc(dd, &desc);
        fake.ClearLog();
        EXPECT_EQ(E_INVALIDARG, failed.PrintText(nullptr, "x", 0, 0, kBlack, kYellow));

        CDDSurface created;
        ASSERT_EQ(S_OK, created.CreateFromDesc(dd, &desc));
        // The creation logged two calls of its own, which must not be taken for calls of
        // PrintText.
        fake.ClearLog();
        EXPECT_EQ(E_INVALIDARG, created.PrintText(nullptr, nullptr, 0, 0, kBlack, kYellow));

        EXPECT_THAT(fake.Methods(), ::testing::IsEmpty());
    }
}

TEST_F(DDSurfaceTest, PrintTextDrawsIntoTheSurfacePixelsInEveryFormat)
{
    // Pixels of 4, 3 and 2 bytes.
    for (const FakePixelFormat& format : {FakePixelFormat::Rgb32(), FakePixelFormat::Rgb24(), FakePixelFormat::Rgb565()}) {
        SCOPED_TRACE(format.Bits());
        fake.SetDisplayFormat(format);
        CDDSurface surface;
        DDSURFACEDESC2 desc = PlainDesc(60, 24);
        ASSERT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));
        const FakeBitmap& bitmap = Fake(surface)->Bitmap();
        // What a new surface holds, read before printing so that its absence can be checked
        // afterwards.
        const DWORD dwUntouched = bitmap.Pixel(0, 0);
        fake.ClearLog();

        EXPECT_EQ(S_OK, surface.PrintText(nullptr, "Hi", 10, 4, kBlack, kYellow));

        EXPECT_THAT(fake.Methods(), ElementsAre("IDirectDrawSurface7::Restore", "IDirectDrawSurface7::GetDC",
                                                "IDirectDrawSurface7::ReleaseDC"));
        // Glyphs in the foreground from (10, 4) on, over the whole surface in
        // the background colour: nothing of what it held stays.
        const RECT all = {0, 0, 60, 24};
        // Yellow is counted only from (10, 4) on, but black over the whole surface. The sum
        // reaches 60 * 24 = 1440 only if no yellow lies above or left of that point and no third
        // colour occurs.
        const int nYellow = CountPixels(bitmap, RECT{10, 4, 60, 24}, format.FromColorref(kYellow));
        EXPECT_GT(nYellow, 10);
        EXPECT_EQ(60 * 24 - nYellow, CountPixels(bitmap, all, format.FromColorref(kBlack)));
        EXPECT_EQ(0, CountPixels(bitmap, all, dwUntouched));
    }
}

TEST_F(DDSurfaceTest, PrintTextSelectsTheGivenFont)
{
    // Cells 40 high on a surface 48 high, so the glyph reaches into the lower half, where the
    // default font leaves no ink.
    HFONT hFont = CreateFontA(40, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    {
        CDDSurface surface;
        DDSURFACEDESC2 desc = PlainDesc(60, 48);
        ASSERT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));

        EXPECT_EQ(S_OK, surface.PrintText(hFont, "W", 0, 0, kBlack, kYellow));

        // The default font's cells end long before row 24.
        const DWORD dwYellow = fake.DisplayFormat().FromColorref(kYellow);
        EXPECT_GT(CountPixels(Fake(surface)->Bitmap(), RECT{0, 24, 60, 48}, dwYellow), 0);
    }
    // Deleted after the block above has ended the surface that printed with it.
    DeleteObject(hFont);
}

TEST_F(DDSurfaceTest, PrintTextStopsAtTheFirstFailingStep)
{
    struct Case {
        const char* failing;
        int calls; // Restore, GetDC, ReleaseDC: how many of them are made
    };
    for (const Case& c : {Case{"IDirectDrawSurface7::Restore", 1}, Case{"IDirectDrawSurface7::GetDC", 2},
                          Case{"IDirectDrawSurface7::ReleaseDC", 3}}) {
        SCOPED_TRACE(c.failing);
        CDDSurface surface;
        DDSURFACEDESC2 desc = PlainDesc(60, 24);
        ASSERT_EQ(S_OK, surface.CreateFromDesc(dd, &desc));
        // Read before the failure is armed and the text printed, as the value that an undrawn
        // surface keeps.
        const DWORD dwUntouched = Fake(surface)->Pixel(0, 0);
        fake.ClearLog();
        fake.Fail(c.failing, DDERR_GENERIC);

        EXPECT_EQ(DDERR_GENERIC, surface.PrintText(nullptr, "Hi", 0, 0, kBlack, kYellow));

        const std::vector<std::string> all = {"IDirectDrawSurface7::Restore", "IDirectDrawSurface7::GetDC",
                                              "IDirectDrawSurface7::ReleaseDC"};
        // The failing call is logged as well, so a failure of GetDC gives two entries. ReleaseDC
        // doesn't follow then, as there is no device context to give back.
        EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + c.calls), fake.Methods());
        // When ReleaseDC is the step that fails, the text is already in the pixels, so that case
        // is left out.
        if (c.calls < 3) { // nothing drawn
            EXPECT_EQ(60 * 24, CountPixels(Fake(surface)->Bitmap(), RECT{0, 0, 60, 24}, dwUntouched));
        }
        // A refused ReleaseDC leaves the DC out; give it back so the surface
        // can go cleanly.
        if (FakeSurface* p = Fake(surface); p->DC())
            p->ReleaseDC(p->DC());
    }
}

} // namespace
