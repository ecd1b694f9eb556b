#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "defaultrecorder.h"
#include "dialogtest.h"
#include "fakesurface.h"
#include "recordingdlg.h"
#include "windowinfo.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const char kCreateSurface[] = "IDirectDraw7::CreateSurface";
const char kBlt[] = "IDirectDrawSurface7::Blt";

const std::wstring kInitFailed = L"Failed initializing DirectDraw";
const std::wstring kSurfaceFailed = L"Failed creating DirectDraw Surface";

using DirectXDialogTest = DialogTest;

bool SameSize(SIZE size, const FakeSurface* pSurface)
{
    return pSurface && LONG(pSurface->Width()) == size.cx && LONG(pSurface->Height()) == size.cy;
}

TEST_F(DirectXDialogTest, SizeBeforeTheInitialisationCreatesNothing)
{
    CRecordingDlg dlg;
    size_t nCallsBeforeInit = 0;
    SIZE sizeBeforeInit = {0, 0};
    dlg.m_beforeInit = [&] {
        ResizeClient(dlg.GetSafeHwnd(), 200, 120);
        sizeBeforeInit = ClientSize(dlg.GetSafeHwnd());
        ::SetWindowPos(dlg.GetSafeHwnd(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        nCallsBeforeInit = fake.Calls().size();
    };
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        // The initialisation then opens the screen at the size set before it.
        EXPECT_EQ(TRUE, dlg.m_bInitResult);
        EXPECT_THAT(dlg.m_initResults, ElementsAre(S_OK));
        EXPECT_TRUE(SameSize(sizeBeforeInit, fake.Surface(dlg.m_Screen.BackBuffer())));
        ASSERT_NE(nullptr, dlg.m_pWorkSurface);
        EXPECT_TRUE(SameSize(sizeBeforeInit, fake.Surface(dlg.m_pWorkSurface->SurfaceInterface())));
        EXPECT_EQ(ClientOnScreen(hWnd), dlg.m_Screen.ClientRectOnScreen());
    });
    EXPECT_EQ(0u, nCallsBeforeInit) << fake.LogText();
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(DirectXDialogTest, OnlyAClientWithoutHeightSkipsTheSetUp)
{
    // DirectDraw fails at once, so the attempt shows and nothing is made.
    struct Case {
        const char* what;
        UINT nIDTemplate;
        size_t nAttempts;
        std::vector<std::wstring> boxes;
        BOOL bInitResult;
    };
    const Case cases[] = {
        {"no height", IDD_DXTEST_FLAT, 0, {}, TRUE},
        {"no width", IDD_DXTEST_NARROW, 1, {kInitFailed}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        fake.Fail("DirectDrawCreateEx", DDERR_GENERIC, 1, FakeDDraw::kForever);
        const size_t nBoxesBefore = boxes.Seen().size();
        CRecordingDlg dlg(c.nIDTemplate);
        RunModalAndEnd(dlg, [&] {
            // Without a DirectDraw object nothing is drawn, and nothing retried.
            Repaint(dlg.GetSafeHwnd());
        });
        const std::vector<std::wstring> texts = BoxTexts();
        EXPECT_EQ(c.boxes, std::vector<std::wstring>(texts.begin() + nBoxesBefore, texts.end()));
        EXPECT_EQ(c.nAttempts, fake.Count("DirectDrawCreateEx"));
        EXPECT_EQ(c.bInitResult, dlg.m_bInitResult);
        EXPECT_THAT(dlg.m_frames, IsEmpty());
        EXPECT_EQ(nullptr, dlg.m_pWorkSurface);
    }
}

TEST_F(DirectXDialogTest, SizeRecreatesEverythingAtTheNewClientSizeAndDrawsAFrame)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> before;
        std::function<void(HWND)> size;
    };
    const Case cases[] = {
        {"resize", [](HWND) {}, [](HWND hWnd) { ResizeClient(hWnd, 300, 200); }},
        {"maximise", [](HWND) {}, [](HWND hWnd) { ::ShowWindow(hWnd, SW_MAXIMIZE); }},
        {"restore after minimise", [](HWND hWnd) { ::ShowWindow(hWnd, SW_MINIMIZE); },
         [](HWND hWnd) { ::ShowWindow(hWnd, SW_RESTORE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingDlg dlg;
        RunModalAndEnd(dlg, [&] {
            const HWND hWnd = dlg.GetSafeHwnd();
            c.before(hWnd);
            const SIZE before = ClientSize(hWnd);
            IDirectDraw7* pOldDirectDraw = dlg.m_Screen.DirectDrawObject();
            IDirectDrawSurface7* pOldPrimary = dlg.m_Screen.PrimarySurface();
            IDirectDrawSurface7* pOldBackBuffer = dlg.m_Screen.BackBuffer();
            const size_t from = fake.Calls().size();
            const size_t nFrames = dlg.m_frames.size();

            c.size(hWnd);

            const SIZE after = ClientSize(hWnd);
            ASSERT_NE(before.cx, after.cx);
            EXPECT_THAT(Trace(from, {"DirectDrawCreateEx", kCreateSurface, kBlt}),
                        ElementsAre("FreeDirectDraw", "InitDirectDraw", "DirectDrawCreateEx",
                                    kCreateSurface, kCreateSurface, kCreateSurface, "Render", kBlt));
            for (IUnknown* pOld : std::initializer_list<IUnknown*>{pOldDirectDraw, pOldPrimary, pOldBackBuffer})
                EXPECT_EQ(0u, fake.Find(pOld)->Refs()) << fake.Find(pOld)->Name();
            EXPECT_TRUE(SameSize(after, fake.Surface(dlg.m_Screen.BackBuffer())));
            ASSERT_NE(nullptr, dlg.m_pWorkSurface);
            EXPECT_TRUE(SameSize(after, fake.Surface(dlg.m_pWorkSurface->SurfaceInterface())));
            ASSERT_EQ(nFrames + 1, dlg.m_frames.size());
            EXPECT_EQ(after.cx, dlg.m_frames.back().client.cx);
            EXPECT_EQ(after.cy, dlg.m_frames.back().client.cy);
            EXPECT_EQ(dlg.m_Screen.BackBuffer(), dlg.m_frames.back().pBackBuffer);
            EXPECT_EQ(ClientOnScreen(hWnd), dlg.m_Screen.ClientRectOnScreen());
        });
        EXPECT_THAT(BoxTexts(), IsEmpty());
    }
}

TEST_F(DirectXDialogTest, MinimisingDeletesTheWorkSurfaceKeepsTheScreenAndDrawsOnce)
{
    CDefaultRecorder recorder({WM_PAINT});
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        IDirectDraw7* pDirectDraw = dlg.m_Screen.DirectDrawObject();
        IDirectDrawSurface7* pBackBuffer = dlg.m_Screen.BackBuffer();
        const std::string workRelease = fake.CallName(dlg.m_pWorkSurface->SurfaceInterface(), "Release");
        size_t from = fake.Calls().size();

        ::ShowWindow(hWnd, SW_MINIMIZE);

        ASSERT_TRUE(::IsIconic(hWnd));
        // The frame is drawn, but a client area without room has nothing to present.
        EXPECT_THAT(fake.CallNames(from),
                    ElementsAre("FreeDirectDraw", workRelease, "InitDirectDraw",
                                fake.CallName(pDirectDraw, "TestCooperativeLevel"), "Render"));
        EXPECT_EQ(nullptr, dlg.m_pWorkSurface);
        EXPECT_EQ(S_OK, dlg.m_initResults.back());
        EXPECT_EQ(pDirectDraw, dlg.m_Screen.DirectDrawObject());
        EXPECT_EQ(pBackBuffer, dlg.m_Screen.BackBuffer());
        EXPECT_EQ(0, dlg.m_frames.back().client.cx);
        EXPECT_EQ(0, dlg.m_frames.back().client.cy);

        // Paints while minimised draw nothing but still get the default handling.
        from = fake.Calls().size();
        ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_THAT(fake.CallNames(from), ElementsAre("Default WM_PAINT"));
    });
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(DirectXDialogTest, SetUpFailureShowsItsMessageOnEveryAttempt)
{
    const HRESULT kOutOfMemory = DDERR_OUTOFMEMORY;
    struct Case {
        const char* what;
        std::function<void(FakeDDraw&)> inject;
        std::vector<std::wstring> boxes;       // after the initialisation and one resize
        std::vector<HRESULT> initResults;
        bool bFrames;
    };
    const Case cases[] = {
        {"DirectDraw object",
         [](FakeDDraw& f) { f.Fail("DirectDrawCreateEx", DDERR_GENERIC, 1, FakeDDraw::kForever); },
         {kInitFailed, kInitFailed}, {E_FAIL, E_FAIL}, false},
        {"primary surface",
         [](FakeDDraw& f) { f.Fail(kCreateSurface, DDERR_GENERIC, 1, FakeDDraw::kForever); },
         {kInitFailed, kInitFailed}, {E_FAIL, E_FAIL}, false},
        // A back buffer made without its memory, which cannot be had.
        {"back buffer's memory",
         [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::Lock", kOutOfMemory, 1, FakeDDraw::kForever); },
         {kInitFailed, kInitFailed}, {E_FAIL, E_FAIL}, false},
        // The third surface of each set-up is the work surface.
        {"work surface",
         [&](FakeDDraw& f) { f.Fail(kCreateSurface, kOutOfMemory, 3, 1); f.Fail(kCreateSurface, kOutOfMemory, 6, 1); },
         {kSurfaceFailed, kSurfaceFailed}, {kOutOfMemory, kOutOfMemory}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        c.inject(fake);
        const size_t nBoxesBefore = boxes.Seen().size();
        {
            CRecordingDlg dlg;
            RunModalAndEnd(dlg, [&] {
                ResizeClient(dlg.GetSafeHwnd(), 260, 170);
                Repaint(dlg.GetSafeHwnd());
                // The dialog runs on without what failed.
                EXPECT_TRUE(::IsWindowVisible(dlg.GetSafeHwnd()));
            });
            EXPECT_EQ(c.initResults, dlg.m_initResults);
            EXPECT_EQ(FALSE, dlg.m_bInitResult);
            EXPECT_EQ(nullptr, dlg.m_pWorkSurface);
            EXPECT_EQ(c.bFrames, !dlg.m_frames.empty());
        }
        const std::vector<CMessageBoxWatcher::Box> seen(boxes.Seen().begin() + nBoxesBefore, boxes.Seen().end());
        ASSERT_EQ(c.boxes.size(), seen.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(c.boxes[i], seen[i].text);
            EXPECT_THAT(seen[i].buttons, ElementsAre(IDOK));
        }
        ExpectAllReleased();
    }
}

// After a failed set-up, whichever step failed, the next size change tries
// again: once the failure has passed, the window shows its frame.
TEST_F(DirectXDialogTest, AfterAFailedSetUpTheNextSizeChangeSetsUpAndDraws)
{
    const char* const steps[] = {"DirectDrawCreateEx", "IDirectDraw7::SetCooperativeLevel",
                                 "IDirectDrawSurface7::Lock", "IDirectDraw7::CreateClipper",
                                 "IDirectDrawSurface7::SetClipper"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        fake.Reset();
        fake.Fail(step, DDERR_GENERIC);
        const size_t nBoxesBefore = boxes.Seen().size();
        {
            CRecordingDlg dlg;
            RunModalAndEnd(dlg, [&] {
                const HWND hWnd = dlg.GetSafeHwnd();
                ASSERT_FALSE(dlg.m_Screen.IsOpen());
                ResizeClient(hWnd, 260, 170);

                EXPECT_TRUE(dlg.m_Screen.IsOpen());
                EXPECT_THAT(dlg.m_initResults, ElementsAre(E_FAIL, S_OK));
                ASSERT_FALSE(dlg.m_frames.empty());
                EXPECT_TRUE(SameSize(ClientSize(hWnd), fake.Surface(dlg.m_frames.back().pBackBuffer)));
                ASSERT_NE(nullptr, fake.Last(kBlt));
                EXPECT_EQ(fake.IdOf(dlg.m_Screen.PrimarySurface()), fake.Last(kBlt)->object);
                EXPECT_EQ(S_OK, fake.Last(kBlt)->result);
            });
        }
        EXPECT_EQ(nBoxesBefore + 1, boxes.Seen().size());
        ExpectAllReleased();
    }
}

// A re-opening that fails after the primary surface and the back buffer were
// made holds both, with no clipper on the primary: no frame may reach it,
// neither on the size change nor on a later paint, over the failure box or
// any window in front.
TEST_F(DirectXDialogTest, AFailedReopeningPresentsNothing)
{
    for (const char* step : {"IDirectDraw7::CreateClipper", "IDirectDrawClipper::SetHWnd",
                             "IDirectDrawSurface7::SetClipper"}) {
        SCOPED_TRACE(step);
        fake.Reset();
        const size_t nBoxesBefore = boxes.Seen().size();
        {
            CRecordingDlg dlg;
            RunModalAndEnd(dlg, [&] {
                const HWND hWnd = dlg.GetSafeHwnd();
                fake.Fail(step, DDERR_GENERIC, 1, FakeDDraw::kForever);
                const size_t from = fake.Calls().size();
                const size_t nFrames = dlg.m_frames.size();

                ResizeClient(hWnd, 260, 170);
                Repaint(hWnd);

                ASSERT_NE(nullptr, dlg.m_Screen.PrimarySurface());
                EXPECT_FALSE(dlg.m_Screen.IsOpen());
                EXPECT_THAT(Trace(from, {kBlt}), ElementsAre("FreeDirectDraw", "InitDirectDraw"));
                EXPECT_EQ(nFrames, dlg.m_frames.size());
            });
        }
        const std::vector<std::wstring> texts = BoxTexts();
        EXPECT_EQ(std::vector<std::wstring>{kInitFailed},
                  std::vector<std::wstring>(texts.begin() + nBoxesBefore, texts.end()));
        ExpectAllReleased();
    }
}

// A size message or a display change while a set-up runs (the system holding
// the window it fits to another size) makes the set-up run once more when it
// is done, whether or not a step of it failed, and whatever the set-up before
// it met; only the failures of that last run are told.
TEST_F(DirectXDialogTest, ASetUpWhoseWindowChangedMeanwhileRunsOnceMore)
{
    const HRESULT kOutOfMemory = DDERR_OUTOFMEMORY;
    struct Case {
        const char* what;
        UINT message;
        std::function<void(FakeDDraw&)> inject;  // before the resize
        std::vector<std::wstring> boxes;
    };
    // The third surface of each opening is the work surface.
    const Case cases[] = {
        {"size message", WM_SIZE, [](FakeDDraw&) {}, {}},
        {"display change", WM_DISPLAYCHANGE, [](FakeDDraw&) {}, {}},
        {"work surface failing in the first run", WM_SIZE,
         [&](FakeDDraw& f) { f.Fail(kCreateSurface, kOutOfMemory, 3); }, {}},
        {"work surface failing in both runs", WM_SIZE,
         [&](FakeDDraw& f) { f.Fail(kCreateSurface, kOutOfMemory, 3); f.Fail(kCreateSurface, kOutOfMemory, 6); },
         {kSurfaceFailed}},
    };
    for (const Case& c : cases) {
        for (bool bFailedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (bFailedBefore ? ", after a failed set-up" : ""));
            fake.Reset();
            const size_t nBoxesBefore = boxes.Seen().size();
            {
                CRecordingDlg dlg;
                RunModalAndEnd(dlg, [&] {
                    const HWND hWnd = dlg.GetSafeHwnd();
                    if (bFailedBefore) {
                        fake.Fail(kCreateSurface, kOutOfMemory, 3);
                        ResizeClient(hWnd, 220, 150);
                        ASSERT_EQ(kOutOfMemory, dlg.m_initResults.back());
                    }
                    const size_t nInits = dlg.m_initResults.size();
                    dlg.m_duringInit = [&](size_t nBefore) {
                        if (nBefore == nInits)
                            ::SendMessageW(hWnd, c.message, 32, MAKELPARAM(1280, 1024));
                    };
                    c.inject(fake);
                    const size_t from = fake.Calls().size();

                    ResizeClient(hWnd, 260, 170);

                    // A failure box lets the window paint more frames after these.
                    std::vector<std::string> trace = Trace(from, {kBlt});
                    trace.resize(std::min<size_t>(trace.size(), 6));
                    EXPECT_THAT(trace, ElementsAre("FreeDirectDraw", "InitDirectDraw", "FreeDirectDraw",
                                                   "InitDirectDraw", "Render", kBlt));
                    EXPECT_EQ(nInits + 2, dlg.m_initResults.size());
                    EXPECT_TRUE(dlg.m_Screen.IsOpen());
                    EXPECT_TRUE(SameSize(ClientSize(hWnd), fake.Surface(dlg.m_Screen.BackBuffer())));
                });
            }
            const std::vector<std::wstring> texts = BoxTexts();
            EXPECT_EQ(c.boxes.size() + bFailedBefore, texts.size() - nBoxesBefore);
            if (!c.boxes.empty()) {
                EXPECT_EQ(c.boxes.back(), texts.back());
            }
            ExpectAllReleased();
        }
    }
}

// A size change or a display change that comes while the box of a failed
// set-up is open sets up at once, inside the box's loop; once the box is
// closed, the screen is open and the frame of the change that failed
// reaches it.
TEST_F(DirectXDialogTest, AChangeWhileAFailureBoxIsOpenSetsUpAndTheFrameFollowsTheBox)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> change;
    };
    const Case cases[] = {
        {"size change", [](HWND hWnd) { ResizeClient(hWnd, 300, 190); }},
        {"display change", [](HWND hWnd) { ::SendMessageW(hWnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        const size_t nBoxesBefore = boxes.Seen().size();
        {
            CRecordingDlg dlg;
            RunModalAndEnd(dlg, [&] {
                const HWND hWnd = dlg.GetSafeHwnd();
                fake.Fail("DirectDrawCreateEx", DDERR_GENERIC).MustFire();
                boxes.WhileNextBoxIsOpen([&] {
                    c.change(hWnd);
                    fake.Note("box answered");
                });
                const size_t from = fake.Calls().size();

                ResizeClient(hWnd, 260, 170);

                EXPECT_TRUE(dlg.m_Screen.IsOpen());
                EXPECT_THAT(dlg.m_initResults, ElementsAre(S_OK, E_FAIL, S_OK));
                std::vector<std::string> trace = Trace(from, {kBlt});
                trace.resize(std::min<size_t>(trace.size(), 9));
                EXPECT_THAT(trace, ElementsAre("FreeDirectDraw", "InitDirectDraw", "FreeDirectDraw", "InitDirectDraw",
                                               "Render", kBlt, "box answered", "Render", kBlt));
                EXPECT_EQ(fake.IdOf(dlg.m_Screen.PrimarySurface()), fake.Last(kBlt)->object);
                EXPECT_EQ(S_OK, fake.Last(kBlt)->result);
                EXPECT_TRUE(SameSize(ClientSize(hWnd), fake.Surface(dlg.m_Screen.BackBuffer())));
            });
        }
        const std::vector<std::wstring> texts = BoxTexts();
        EXPECT_EQ(std::vector<std::wstring>{kInitFailed},
                  std::vector<std::wstring>(texts.begin() + nBoxesBefore, texts.end()));
        ExpectAllReleased();
    }
}

// The display's mode changed, its size or its depth: every top-level window
// is told, also where DirectDraw never answers DDERR_WRONGMODE.
TEST_F(DirectXDialogTest, DisplayChangeRecreatesEverythingAtTheClientSizeAndDraws)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClient(hWnd, 240, 160);
        IDirectDraw7* pOldDirectDraw = dlg.m_Screen.DirectDrawObject();
        const size_t from = fake.Calls().size();

        ::SendMessageW(hWnd, WM_DISPLAYCHANGE, 16, MAKELPARAM(1600, 1200));

        EXPECT_THAT(Trace(from, {"DirectDrawCreateEx", kCreateSurface, kBlt}),
                    ElementsAre("FreeDirectDraw", "InitDirectDraw", "DirectDrawCreateEx",
                                kCreateSurface, kCreateSurface, kCreateSurface, "Render", kBlt));
        EXPECT_EQ(0u, fake.Find(pOldDirectDraw)->Refs());
        EXPECT_TRUE(SameSize(ClientSize(hWnd), fake.Surface(dlg.m_Screen.BackBuffer())));
        EXPECT_EQ(ClientOnScreen(hWnd), fake.Last(kBlt)->rect);
        EXPECT_EQ(S_OK, fake.Last(kBlt)->result);
    });
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(DirectXDialogTest, DisplayModeChangeRecreatesEverythingBeforeTheFrame)
{
    struct Case {
        HRESULT hrCooperativeLevel;
        std::vector<std::string> trace;
    };
    const Case cases[] = {
        {DDERR_WRONGMODE, {"IDirectDraw7::TestCooperativeLevel", "FreeDirectDraw", "InitDirectDraw",
                           "DirectDrawCreateEx", "Render", kBlt}},
        // Any other answer is no mode change: the frame goes on.
        {DDERR_EXCLUSIVEMODEALREADYSET, {"IDirectDraw7::TestCooperativeLevel", "Render", kBlt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hrCooperativeLevel);
        CRecordingDlg dlg;
        RunModalAndEnd(dlg, [&] {
            const HWND hWnd = dlg.GetSafeHwnd();
            const size_t from = fake.Calls().size();
            fake.Fail("IDirectDraw7::TestCooperativeLevel", c.hrCooperativeLevel);

            Repaint(hWnd);

            EXPECT_THAT(Trace(from, {"IDirectDraw7::TestCooperativeLevel", "DirectDrawCreateEx", kBlt}),
                        ElementsAreArray(c.trace));
            // The frame goes to the screen as it is now, at the current size.
            EXPECT_EQ(dlg.m_Screen.BackBuffer(), dlg.m_frames.back().pBackBuffer);
            EXPECT_EQ(ClientSize(hWnd).cx, dlg.m_frames.back().client.cx);
            EXPECT_EQ(ClientSize(hWnd).cy, dlg.m_frames.back().client.cy);
            EXPECT_EQ(fake.IdOf(dlg.m_Screen.PrimarySurface()), fake.Last(kBlt)->object);
        });
    }
}

// A frame lost at the present is drawn again and presented once more; a
// second loss waits for the next frame.
TEST_F(DirectXDialogTest, LostSurfaceAtThePresentRestoresRendersAndPresentsOnceMore)
{
    struct Case {
        const char* what;
        int nLosses;
        HRESULT hrLast;
    };
    const Case cases[] = {{"one loss", 1, S_OK}, {"two losses", 2, DDERR_SURFACELOST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingDlg dlg;
        RunModalAndEnd(dlg, [&] {
            const size_t from = fake.Calls().size();
            fake.Fail(kBlt, DDERR_SURFACELOST, 1, c.nLosses);

            Repaint(dlg.GetSafeHwnd());

            EXPECT_THAT(Trace(from, {kBlt, "IDirectDraw7::RestoreAllSurfaces"}),
                        ElementsAre("Render", kBlt, "RestoreSurfaces", "IDirectDraw7::RestoreAllSurfaces",
                                    "Render", kBlt));
            EXPECT_EQ(c.hrLast, fake.Last(kBlt)->result);
            EXPECT_EQ(fake.IdOf(dlg.m_Screen.PrimarySurface()), fake.Last(kBlt)->object);
        });
    }
}

// Each frame drawn once and presented is timed and handed to the derived
// class once; a frame lost at the present and drawn again is not one
// frame's time, and is not handed on.
TEST_F(DirectXDialogTest, AFrameDrawnOnceIsTimedOnceALostOneNot)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        dlg.m_frameTimes.clear();
        for (int i = 0; i < 3; ++i)
            Repaint(hWnd);
        ASSERT_EQ(3u, dlg.m_frameTimes.size());
        for (const double seconds : dlg.m_frameTimes)
            EXPECT_GE(seconds, 0.0);

        for (const int nLosses : {1, 2}) {
            SCOPED_TRACE(nLosses);
            dlg.m_frameTimes.clear();
            const int nRenders = dlg.Renders();
            fake.Fail(kBlt, DDERR_SURFACELOST, 1, nLosses);
            Repaint(hWnd);
            EXPECT_EQ(nRenders + 2, dlg.Renders());
            EXPECT_TRUE(dlg.m_frameTimes.empty());
        }
    });
}

TEST_F(DirectXDialogTest, EraseBackgroundPaintsNothingAndAnswersFalse)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const SIZE client = ClientSize(dlg.GetSafeHwnd());
        FakeBitmap placeholder(client.cx, client.cy, FakePixelFormat::Rgb32());
        const RECT all = {0, 0, client.cx, client.cy};
        placeholder.Fill(all, 0x123456);
        HDC hdc = ::CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(hdc, placeholder.Handle());

        EXPECT_EQ(FALSE, dlg.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc)));

        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        ::GdiFlush();
        int nChanged = 0;
        for (LONG y = 0; y < client.cy; ++y)
            for (LONG x = 0; x < client.cx; ++x)
                nChanged += placeholder.Pixel(x, y) != 0x123456;
        EXPECT_EQ(0, nChanged);
    });
}

TEST_F(DirectXDialogTest, MoveSendsTheNextFrameToTheNewPlace)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        const RECT before = ClientOnScreen(hWnd);
        const size_t from = fake.Calls().size();

        ::SetWindowPos(hWnd, nullptr, 310, 220, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Repaint(hWnd);

        const RECT after = ClientOnScreen(hWnd);
        ASSERT_NE(before.left, after.left);
        EXPECT_THAT(Trace(from, {"DirectDrawCreateEx", kCreateSurface, kBlt}), ElementsAre("Render", kBlt));
        EXPECT_EQ(after, dlg.m_Screen.ClientRectOnScreen());
        ASSERT_TRUE(fake.Last(kBlt)->hasRect);
        EXPECT_EQ(after, fake.Last(kBlt)->rect);
    });
}

// A move that brings part of the client area onto the monitors has that part
// painted, so a frame follows with no other message; a move that brings
// nothing into view draws none.
TEST_F(DirectXDialogTest, OnlyAMoveThatBringsPartOfTheClientIntoViewDrawsAFrame)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        RECT start;
        ::GetWindowRect(hWnd, &start);
        // Wine repaints a window moved off the screen's edge itself, so those
        // moves are not judged.
        const int kNotJudged = -1;
        const struct {
            const char* what;
            int x;
            int nFrames;  // drawn by the move
        } moves[] = {
            {"within the screen", start.left + 10, 0},
            {"partly off the left edge", -200, kNotJudged},
            {"back by part of the way", -100, 1},
            {"back onto the screen", start.left, 1},
            {"on within the screen", start.left + 10, 0},
        };
        for (const auto& move : moves) {
            SCOPED_TRACE(move.what);
            const size_t nBefore = dlg.m_frames.size();
            ::SetWindowPos(hWnd, nullptr, move.x, start.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ::UpdateWindow(hWnd);
            if (move.nFrames != kNotJudged) {
                EXPECT_EQ(nBefore + move.nFrames, dlg.m_frames.size());
            }
        }
    });
}

// The move's own effect, where the system repaints nothing that a move brings
// back (as Wine's virtual desktop does for a window drawn through DirectDraw:
// WM_MOVE comes, WM_PAINT does not): moved with SWP_NOREDRAW, the system
// invalidates nothing, so what is invalid after the move the handler made so.
// Only the columns that came back onto the screen are.
TEST_F(DirectXDialogTest, AMoveTheSystemDoesNotRepaintLeavesWhatCameIntoViewToBePainted)
{
    CRecordingDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        RECT start, client;
        ::GetWindowRect(hWnd, &start);
        ::GetClientRect(hWnd, &client);
        POINT origin = {0, 0};
        ::ClientToScreen(hWnd, &origin);
        const int border = origin.x - start.left;  // of the client's left edge from the window's
        const struct {
            const char* what;
            int x;
            int cameLeft, cameRight;  // the client's columns that came into view; equal: none
        } moves[] = {
            {"within the screen", start.left + 10, 0, 0},
            {"partly off the left edge", -200, 0, 0},
            {"back by part of the way", -100, 100 - border, 200 - border},
            {"back onto the screen", start.left, 0, 100 - border},
            {"on within the screen", start.left + 10, 0, 0},
        };
        for (const auto& move : moves) {
            SCOPED_TRACE(move.what);
            ::ValidateRect(hWnd, nullptr);
            ::SetWindowPos(hWnd, nullptr, move.x, start.top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            RECT invalid = {};
            ::GetUpdateRect(hWnd, &invalid, FALSE);
            const RECT expected = move.cameLeft == move.cameRight
                                      ? RECT{0, 0, 0, 0}
                                      : RECT{move.cameLeft, 0, move.cameRight, client.bottom};
            EXPECT_EQ(expected, invalid);
        }
    });
}

TEST_F(DirectXDialogTest, DestroyDeletesTheWorkSurfaceAndTheObjectReleasesTheRest)
{
    auto dlg = std::make_unique<CRecordingDlg>();
    IDirectDraw7* pDirectDraw = nullptr;
    IDirectDrawSurface7* pWork = nullptr;
    size_t from = 0;
    RunModalAndEnd(*dlg, [&] {
        pDirectDraw = dlg->m_Screen.DirectDrawObject();
        pWork = dlg->m_pWorkSurface->SurfaceInterface();
        from = fake.Calls().size();
    });

    EXPECT_THAT(fake.CallNames(from), ElementsAre("FreeDirectDraw", fake.CallName(pWork, "Release")));
    EXPECT_EQ(nullptr, dlg->m_pWorkSurface);
    EXPECT_EQ(pDirectDraw, dlg->m_Screen.DirectDrawObject());
    // DirectDraw object, primary surface, back buffer and clipper.
    EXPECT_EQ(4, fake.LiveCount());

    dlg.reset();
    EXPECT_EQ(0, fake.LiveCount());
}

} // namespace
