// The fake's own promises that the DirectDraw tests build on.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstring>
#include <functional>

#include "fakeddrawobjectfixture.h"
#include "fakesurface.h"

using ::testing::HasSubstr;

namespace {

// A description with the size filled in and the rest 0 except what is passed. Desc(0, 0) is what
// Lock needs, which fills in the fields itself.
DDSURFACEDESC2 Desc(DWORD dwFlags, DWORD dwCaps, DWORD dwWidth = 0, DWORD dwHeight = 0)
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof(desc));
    desc.dwSize = sizeof(desc);
    desc.dwFlags = dwFlags;
    desc.ddsCaps.dwCaps = dwCaps;
    desc.dwWidth = dwWidth;
    desc.dwHeight = dwHeight;
    return desc;
}

// Works on the fixture's DirectDraw object, while the injection tests further down create and
// release their own.
class FakeDDrawSelfTest : public FakeDDrawObjectFixture {
protected:
    // The caller gets the surface with one reference and has to release it, or Problems() reports
    // it as a leak. If the creation fails the test is marked failed but goes on.
    IDirectDrawSurface7* Plain(DWORD dwWidth, DWORD dwHeight)
    {
        DDSURFACEDESC2 desc = Desc(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, dwWidth, dwHeight);
        IDirectDrawSurface7* p = nullptr;
        EXPECT_EQ(DD_OK, dd->CreateSurface(&desc, &p, nullptr));
        return p;
    }
};

using FakeDDrawInjectionTest = FakeDDrawFixture;

// Arms the rules of a case, makes six calls and notes which of them were answered with the
// injected error.
TEST_F(FakeDDrawInjectionTest, AnswersTheCallsAskedFor)
{
    const std::string m = "IDirectDraw7::TestCooperativeLevel";
    struct Case {
        const char* name;
        // A function and not a finished rule, because each case must be armed after Reset() and
        // ClearLog() in the loop.
        std::function<void(FakeDDraw&)> arm;
        std::vector<int> failing; // 1-based among six calls
    };
    // The third argument of Fail is the first call to fail, counted from 1, and the fourth is how
    // many fail from there: 2, 2 hits calls 2 and 3. FailCallAt instead takes an index from 0 over
    // all methods, so 4 means the fifth call.
    const Case cases[] = {
        {"next", [&](FakeDDraw& f) { f.Fail(m, DDERR_GENERIC); }, {1}},
        {"third", [&](FakeDDraw& f) { f.Fail(m, DDERR_GENERIC, 3); }, {3}},
        {"two from the second", [&](FakeDDraw& f) { f.Fail(m, DDERR_GENERIC, 2, 2); }, {2, 3}},
        {"from the fourth on", [&](FakeDDraw& f) { f.Fail(m, DDERR_GENERIC, 4, FakeDDraw::kForever); }, {4, 5, 6}},
        {"two rules, both counting", [&](FakeDDraw& f) { f.Fail(m, DDERR_GENERIC, 1); f.Fail(m, DDERR_GENERIC, 3); }, {1, 3}},
        {"another method", [&](FakeDDraw& f) { f.Fail("IDirectDraw7::RestoreAllSurfaces", DDERR_GENERIC); }, {}},
        {"fifth call overall", [&](FakeDDraw& f) { f.FailCallAt(4, DDERR_GENERIC); }, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the rules and counts of the case before, so each case also makes a DirectDraw
        // object of its own.
        fake.Reset();
        IDirectDraw7* dd = nullptr;
        ASSERT_EQ(DD_OK, DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr));
        // Takes the creation out of the log. From here call i is entry i - 1, which both
        // FailCallAt and the check of the injected mark depend on.
        fake.ClearLog();
        c.arm(fake);

        std::vector<int> failing;
        for (int i = 1; i <= 6; ++i)
            if (dd->TestCooperativeLevel() == DDERR_GENERIC)
                failing.push_back(i);

        // The error has to come back from just these calls and the fake has to count as many
        // injections, so none went to another call.
        EXPECT_EQ(c.failing, failing);
        EXPECT_EQ(int(c.failing.size()), fake.InjectedCount());
        for (int i : failing)
            EXPECT_TRUE(fake.Calls()[i - 1].injected);
        dd->Release();
    }
}

// Each name is wrong in its own way: a misspelling, the interface without its 7, no interface at
// all, a trailing space, a method that returns a count and not an HRESULT, and a function other
// than DirectDrawCreateEx.
TEST_F(FakeDDrawInjectionTest, RefusesAMethodItDoesNotHaveOrThatCannotFail)
{
    for (const char* name : {"IDirectDrawSurface7::Lok", "IDirectDrawSurface::Lock", "Lock",
                             "IDirectDraw7::CreateSurface ", "IDirectDrawClipper::Release", "DirectDrawCreate"}) {
        SCOPED_TRACE(name);
        // Fail reports a bad name as a gtest failure. This macro catches it and passes only if
        // there was exactly one with this text, so the test itself stays green.
        EXPECT_NONFATAL_FAILURE(fake.Fail(name, DDERR_GENERIC), std::string("Fail(\"") + name + "\"): the fake has no such method");
    }
    // Each method the objects log is one Fail knows; Problems() would say otherwise.
    IDirectDraw7* dd = nullptr;
    ASSERT_EQ(DD_OK, DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr));
    dd->TestCooperativeLevel();
    dd->Compact();
    dd->Release();
    fake.Reset();  // the rules above were refused on purpose
}

// Two calls are made. They fire the first rule only, and the three other rules marked MustFire are
// reported in the order they were armed.
TEST_F(FakeDDrawInjectionTest, NamesTheRulesThatMustFireButAnsweredNoCall)
{
    const std::string m = "IDirectDraw7::TestCooperativeLevel";
    IDirectDraw7* dd = nullptr;
    ASSERT_EQ(DD_OK, DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr));
    fake.ClearLog();
    // Answers the second call and is therefore missing from the report below.
    fake.Fail(m, DDERR_GENERIC, 2).MustFire();
    fake.Fail(m, DDERR_GENERIC, 5).MustFire();
    // Counts the calls, but the rule before answers the one it would.
    fake.Fail(m, DDERR_GENERIC, 2).MustFire();
    // Goes unanswered too, but isn't reported, as it was not marked with MustFire.
    fake.Fail("IDirectDraw7::RestoreAllSurfaces", DDERR_GENERIC);
    fake.FailCallAt(50, DDERR_GENERIC).MustFire();

    dd->TestCooperativeLevel();
    dd->TestCooperativeLevel();
    // Released before Problems() is asked, since the text is compared as a whole and a leak would
    // add to it.
    dd->Release();

    // 0x80004005 is DDERR_GENERIC. The two numbers after it are the call to fail and how many,
    // which is 1 when not given.
    EXPECT_EQ("Fail(\"IDirectDraw7::TestCooperativeLevel\", 0x80004005, 5, 1) after 2 call(s) of the method "
              "must fire but answered no call\n"
              "Fail(\"IDirectDraw7::TestCooperativeLevel\", 0x80004005, 2, 1) after 2 call(s) of the method "
              "must fire but answered no call\n"
              "FailCallAt(50, 0x80004005) must fire but answered no call\n",
              fake.Problems());
    fake.Reset();  // the rules were left unfired on purpose
}

// A surface still referenced, a release too many and a call after the last release each have to
// show up in Problems().
TEST_F(FakeDDrawSelfTest, ProblemsNameLeaksAndMisuse)
{
    IDirectDrawSurface7* surface = Plain(4, 4);
    EXPECT_THAT(fake.Problems(), HasSubstr(fake.Object(fake.IdOf(surface))->Name() + " still has 1 reference(s)"));

    surface->Release();
    // The first Release gives up the only reference, so this one is the release too many. The fake
    // keeps the object so that it can still take such calls and report them.
    surface->Release();
    surface->Restore();
    const std::string problems = fake.Problems();
    EXPECT_THAT(problems, HasSubstr("released once more than it was referenced"));
    EXPECT_THAT(problems, HasSubstr("::Restore"));
    EXPECT_THAT(problems, HasSubstr("called after its last release"));

    dd->Release();
    // The reference is given up, so the member must not go on pointing to the object.
    dd = nullptr;
    fake.Reset(); // the misuse was on purpose
}

TEST_F(FakeDDrawSelfTest, LostSurfaceAnswersUntilRestored)
{
    IDirectDrawSurface7* a = Plain(8, 8);
    IDirectDrawSurface7* b = Plain(8, 8);
    // Only a is lost. The blits below use b as the intact partner, once as the source and once as
    // the destination.
    fake.LoseSurface(a);

    DDSURFACEDESC2 desc = Desc(0, 0);
    HDC hdc = nullptr;
    EXPECT_EQ(DDERR_SURFACELOST, a->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr));
    EXPECT_EQ(DDERR_SURFACELOST, a->GetDC(&hdc));
    EXPECT_EQ(DDERR_SURFACELOST, a->BltFast(0, 0, b, nullptr, 0));
    EXPECT_EQ(DDERR_SURFACELOST, b->BltFast(0, 0, a, nullptr, 0)); // a lost source too
    EXPECT_EQ(DDERR_SURFACELOST, b->Blt(nullptr, a, nullptr, DDBLT_WAIT, nullptr));
    // Restoring a is enough for the blit that failed above to work.
    EXPECT_EQ(DD_OK, a->Restore());
    EXPECT_EQ(DD_OK, b->BltFast(0, 0, a, nullptr, 0));

    fake.LoseAllSurfaces();
    EXPECT_EQ(DDERR_SURFACELOST, b->IsLost());
    // In the wrong mode neither kind of restoring works, and both answer DDERR_WRONGMODE and not
    // DDERR_SURFACELOST. The surfaces stay lost until the mode is right again.
    fake.SetWrongMode(true);
    EXPECT_EQ(DDERR_WRONGMODE, dd->TestCooperativeLevel());
    EXPECT_EQ(DDERR_WRONGMODE, dd->RestoreAllSurfaces());
    EXPECT_EQ(DDERR_WRONGMODE, a->Restore());
    fake.SetWrongMode(false);
    // One call brings back both surfaces.
    EXPECT_EQ(DD_OK, dd->RestoreAllSurfaces());
    EXPECT_EQ(DD_OK, a->IsLost());
    EXPECT_EQ(DD_OK, b->IsLost());

    a->Release();
    b->Release();
}

TEST_F(FakeDDrawSelfTest, LockAndDCShareThePixelsInEachFormat)
{
    for (const FakePixelFormat& format : {FakePixelFormat::Rgb32(), FakePixelFormat::Rgb24(), FakePixelFormat::Rgb565()}) {
        SCOPED_TRACE(format.Bits());
        fake.SetDisplayFormat(format);
        // Five pixels make rows of 20, 15 or 10 bytes, so the two smaller formats need padding and
        // the pitch differs from the width in bytes.
        IDirectDrawSurface7* surface = Plain(5, 3);
        const FakeSurface& f = *fake.Surface(surface);

        DDSURFACEDESC2 desc = Desc(0, 0);
        ASSERT_EQ(DD_OK, surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr));
        const DWORD needed = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_LPSURFACE;
        // Only the flags needed are compared, so the fake may set others as well.
        EXPECT_EQ(needed, desc.dwFlags & needed);
        EXPECT_EQ(5u, desc.dwWidth);
        EXPECT_EQ(3u, desc.dwHeight);
        // Rounds the row up to a multiple of 4 bytes. At 24 bits, (120 + 31) / 32 * 4 gives 16 for
        // 15 bytes of pixels.
        EXPECT_EQ(LONG((5 * format.Bits() + 31) / 32 * 4), desc.lPitch);
        EXPECT_EQ(DWORD(DDPF_RGB), desc.ddpfPixelFormat.dwFlags & DDPF_RGB);
        EXPECT_EQ(format.Bits(), desc.ddpfPixelFormat.dwRGBBitCount);
        EXPECT_EQ(format.RedMask(), desc.ddpfPixelFormat.dwRBitMask);
        EXPECT_EQ(format.GreenMask(), desc.ddpfPixelFormat.dwGBitMask);
        EXPECT_EQ(format.BlueMask(), desc.ddpfPixelFormat.dwBBitMask);
        // The address of pixel (4, 2), the last one: two rows down and four pixels in, which at 24
        // bits is 2 * 16 + 4 * 3 = 44 bytes.
        BYTE* pPixel = static_cast<BYTE*>(desc.lpSurface) + 2 * desc.lPitch + 4 * format.BytesPerPixel();
        const DWORD dwGreen = format.FromColorref(RGB(0, 255, 0));
        // Copies just the bytes of one pixel, which are the low ones of the DWORD on a
        // little-endian machine.
        std::memcpy(pPixel, &dwGreen, format.BytesPerPixel());
        HDC hdcBusy = nullptr;
        // A locked surface doesn't give out a device context. After the Unlock the same call
        // succeeds.
        EXPECT_EQ(DDERR_SURFACEBUSY, surface->GetDC(&hdcBusy));
        ASSERT_EQ(DD_OK, surface->Unlock(nullptr));
        EXPECT_EQ(dwGreen, f.Pixel(4, 2));

        // GDI draws in the same bytes and the same format.
        HDC hdc = nullptr;
        ASSERT_EQ(DD_OK, surface->GetDC(&hdc));
        SetPixelV(hdc, 1, 0, RGB(255, 0, 0));
        // Goes the other way from the check after it: GDI reads what was written through Lock,
        // then Pixel reads what GDI wrote.
        EXPECT_EQ(RGB(0, 255, 0), GetPixel(hdc, 4, 2));
        ASSERT_EQ(DD_OK, surface->ReleaseDC(hdc));
        EXPECT_EQ(format.FromColorref(RGB(255, 0, 0)), f.Pixel(1, 0));

        surface->Release();
    }
}

TEST_F(FakeDDrawSelfTest, BlitsKeepToTheirSurfacesAsDirectDrawDoes)
{
    IDirectDrawSurface7* dest = Plain(10, 10);
    IDirectDrawSurface7* src = Plain(4, 4);
    FakeSurface& d = *fake.Surface(dest);
    // Fill takes a raw pixel value. With 0 here and 7 in the source, each pixel tells whether a
    // blit reached it.
    d.Bitmap().Fill(RECT{0, 0, 10, 10}, 0);
    fake.Surface(src)->Bitmap().Fill(RECT{0, 0, 4, 4}, 7);

    // BltFast never clips.
    EXPECT_EQ(DDERR_INVALIDRECT, dest->BltFast(7, 0, src, nullptr, 0));
    // Reaches to 6 on a source that is only 4 wide and 4 high.
    RECT outside = {2, 2, 6, 6};
    EXPECT_EQ(DDERR_INVALIDRECT, dest->BltFast(0, 0, src, &outside, 0));
    // The refused blit to (7, 0) must not have copied the columns that would have fitted.
    EXPECT_EQ(0, fake.Surface(dest)->Pixel(7, 0));
    // 6 + 4 = 10 ends exactly at the edge, which is allowed, and so the last pixel is written.
    EXPECT_EQ(DD_OK, dest->BltFast(6, 6, src, nullptr, 0));
    EXPECT_EQ(7u, d.Pixel(9, 9));

    // Blt without a clipper must fit; stretching fills the destination.
    RECT over = {8, 8, 12, 12};
    EXPECT_EQ(DDERR_INVALIDRECT, dest->Blt(&over, src, nullptr, 0, nullptr));
    RECT whole = {0, 0, 10, 10};
    // Stretches 4x4 to 10x10. Pixel (0, 0) shows it, since the blit before only reached the corner
    // from (6, 6) on.
    EXPECT_EQ(DD_OK, dest->Blt(&whole, src, nullptr, DDBLT_WAIT, nullptr));
    EXPECT_EQ(7u, d.Pixel(0, 0));

    // A 0x0 surface is refused and leaves the out pointer null.
    DDSURFACEDESC2 empty = Desc(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 0, 0);
    // Starts out as a valid pointer, so that finding null shows that the refusal wrote it.
    IDirectDrawSurface7* none = src;
    EXPECT_EQ(DDERR_INVALIDPARAMS, dd->CreateSurface(&empty, &none, nullptr));
    EXPECT_EQ(nullptr, none);

    dest->Release();
    src->Release();
}

// As on Wine: the clipper does not cut a blit to the display.
TEST_F(FakeDDrawSelfTest, PrimaryWithClipperTakesOnlyADestinationOnTheDisplay)
{
    fake.SetDisplaySize(100, 80);
    // A primary surface is asked for by its caps alone, as its size is that of the display.
    DDSURFACEDESC2 desc = Desc(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    IDirectDrawSurface7* primary = nullptr;
    ASSERT_EQ(DD_OK, dd->CreateSurface(&desc, &primary, nullptr));
    IDirectDrawClipper* clipper = nullptr;
    ASSERT_EQ(DD_OK, dd->CreateClipper(0, &clipper, nullptr));
    ASSERT_EQ(DD_OK, primary->SetClipper(clipper));
    // The primary holds a reference of its own, so the clipper stays attached after this release.
    clipper->Release();
    IDirectDrawSurface7* back = Plain(20, 20);
    fake.Surface(back)->Bitmap().Fill(RECT{0, 0, 20, 20}, 5);

    // Each rectangle is 20x20 like the source, so nothing is stretched, and sticks out by one
    // pixel: left, top, right (101 of 100) and bottom (81 of 80).
    for (RECT past : {RECT{-1, 10, 19, 30}, RECT{10, -1, 30, 19}, RECT{81, 10, 101, 30}, RECT{10, 61, 30, 81}})
        EXPECT_EQ(DDERR_INVALIDRECT, primary->Blt(&past, back, nullptr, DDBLT_WAIT, nullptr));
    // Lies in the visible part of the first rectangle, so a blit that was cut to the display would
    // have left a 5 here.
    EXPECT_EQ(0u, fake.DisplayPixel(0, 10));
    EXPECT_EQ(0u, fake.DisplayPixel(99, 79));

    // Right and bottom are exclusive, so 100 and 80 just fit. The last pixel drawn is (99, 79),
    // and (79, 59) lies just outside the corner.
    RECT corner = {80, 60, 100, 80};
    EXPECT_EQ(DD_OK, primary->Blt(&corner, back, nullptr, DDBLT_WAIT, nullptr));

    EXPECT_EQ(5u, fake.DisplayPixel(99, 79));
    EXPECT_EQ(0u, fake.DisplayPixel(79, 59));
    back->Release();
    primary->Release();
    EXPECT_EQ(5u, fake.DisplayPixel(95, 75)); // the display outlives its primary surfaces
}

} // namespace
