/*
 * Checks how a dialog's back buffer is locked, through CSurfaceLock and LockSurface, against a
 * fake DirectDraw. Each test runs a modal dialog, marks the derived layout fields with impossible
 * values, remembers the length of the call log and then locks. The log from that point on gives
 * the calls in order, and the marks tell whether the lock wrote the layout.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>

#include "dialogtest.h"
#include "fakesurface.h"
#include "recordingdlg.h"
#include "surfacelock.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The names under which the fake logs these calls; Fail and the trace filter pick calls by the
// same strings.
const char kLock[] = "IDirectDrawSurface7::Lock";
const char kUnlock[] = "IDirectDrawSurface7::Unlock";
const char kRestoreAll[] = "IDirectDraw7::RestoreAllSurfaces";

using SurfaceLockTest = DialogTest;

// Fills the fields that a lock derives with values no lock would give.
void MarkDerivedFields(PixelLayout* pLayout)
{
    // Static, so that the address left in pBits stays valid after the return.
    static uint8_t marker;
    pLayout->pBits = &marker;
    pLayout->nPitch = -7;
    pLayout->nBytesPerPixel = 9;
    pLayout->nRedBits = pLayout->nGreenBits = pLayout->nBlueBits = -1;
    pLayout->nRedShift = pLayout->nGreenShift = pLayout->nBlueShift = -1;
    pLayout->pfnPlotPixel = nullptr;
}

void ExpectDerivedFieldsMarked(const PixelLayout& layout)
{
    EXPECT_EQ(-7, layout.nPitch);
    EXPECT_EQ(9u, layout.nBytesPerPixel);
    EXPECT_EQ(-1, layout.nRedBits);
    EXPECT_EQ(-1, layout.nBlueShift);
    EXPECT_EQ(nullptr, layout.pfnPlotPixel);
}

TEST_F(SurfaceLockTest, LockRecoversOnceFromALostSurfaceAndUnlocksOnlyWhatItLocked)
{
    struct Case {
        const char* what;
        std::function<void(FakeDDraw&, IDirectDrawSurface7* pBackBuffer)> inject;
        HRESULT hr;
        std::vector<std::string> trace;
    };
    // In "lost, then fine" the first Lock fails, RestoreSurfaces restores all surfaces, and the
    // second Lock succeeds; "scope" is noted while it is held, and Unlock follows. In "lost twice"
    // the second failure is final: no third Lock, and no Unlock for a lock never obtained.
    const Case cases[] = {
        {"success", [](FakeDDraw&, IDirectDrawSurface7*) {},
         S_OK, {kLock, "scope", kUnlock}},
        {"lost, then fine", [](FakeDDraw& f, IDirectDrawSurface7* p) { f.LoseSurface(p); },
         S_OK, {kLock, "RestoreSurfaces", kRestoreAll, kLock, "scope", kUnlock}},
        // The restore fails, so the surface stays lost.
        {"lost twice",
         [](FakeDDraw& f, IDirectDrawSurface7* p) { f.LoseSurface(p); f.Fail(kRestoreAll, DDERR_GENERIC); },
         DDERR_SURFACELOST, {kLock, "RestoreSurfaces", kRestoreAll, kLock, "scope"}},
        {"another failure", [](FakeDDraw& f, IDirectDrawSurface7*) { f.Fail(kLock, DDERR_OUTOFMEMORY); },
         DDERR_OUTOFMEMORY, {kLock, "scope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingDlg dlg;
        RunModalAndEnd(dlg, [&] {
            IDirectDrawSurface7* pBackBuffer = dlg.m_Screen.BackBuffer();
            const FakeSurface& back = *fake.Surface(pBackBuffer);
            MarkDerivedFields(&dlg.m_Layout);
            c.inject(fake, pBackBuffer);
            // Taken after the dialog has opened, so that Calls()[from] is the first call of the
            // lock under test.
            const size_t from = fake.Calls().size();
            {
                // The inner block destroys the lock before the trace is read; an Unlock must
                // therefore come after "scope".
                CSurfaceLock lock(&dlg);
                EXPECT_EQ(c.hr, lock.m_hr);
                fake.Note("scope");
            }
            EXPECT_THAT(Trace(from, {kLock, kUnlock, kRestoreAll}), ElementsAreArray(c.trace));
            EXPECT_FALSE(back.IsLocked());
            // The whole back buffer, waiting while a blit is still in progress.
            const FakeCall& lock = fake.Calls()[from];
            EXPECT_EQ(fake.IdOf(pBackBuffer), lock.object);
            EXPECT_FALSE(lock.hasRect);
            EXPECT_EQ(DWORD(DDLOCK_WAIT), lock.flags);
            EXPECT_EQ(124u, lock.size);
            if (SUCCEEDED(c.hr)) {
                EXPECT_EQ(back.Bitmap().Bits(), dlg.m_Layout.pBits);
                EXPECT_EQ(back.Bitmap().Pitch(), dlg.m_Layout.nPitch);
                EXPECT_EQ(back.Format().BytesPerPixel(), dlg.m_Layout.nBytesPerPixel);
                EXPECT_NE(nullptr, dlg.m_Layout.pfnPlotPixel);
            } else {
                ExpectDerivedFieldsMarked(dlg.m_Layout);
            }
        });
    }
}

TEST_F(SurfaceLockTest, WithoutBackBufferTheLockFailsAndNothingIsDrawn)
{
    // The DirectDraw object is still created, but no surface is, which leaves the dialog open
    // without a back buffer.
    fake.Fail("IDirectDraw7::CreateSurface", DDERR_GENERIC, 1, FakeDDraw::kForever);
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        ASSERT_NE(nullptr, dlg.m_Screen.DirectDrawObject());
        ASSERT_EQ(nullptr, dlg.m_Screen.BackBuffer());
        MarkDerivedFields(&dlg.m_Layout);
        const size_t from = fake.Calls().size();

        // The direct call and the lock object give the same error, and the empty log below shows
        // that neither reached DirectDraw.
        EXPECT_EQ(E_POINTER, dlg.LockSurface());
        {
            CSurfaceLock lock(&dlg);
            EXPECT_EQ(E_POINTER, lock.m_hr);
        }
        Repaint(dlg.GetSafeHwnd());

        // A screen that did not open draws no frame.
        EXPECT_THAT(fake.CallNames(from), IsEmpty());
        ExpectDerivedFieldsMarked(dlg.m_Layout);
        EXPECT_TRUE(dlg.m_frames.empty());
    });
    // Counted over the whole run, failed locks and repaint included.
    EXPECT_EQ(1u, boxes.Seen().size());
}

} // namespace
