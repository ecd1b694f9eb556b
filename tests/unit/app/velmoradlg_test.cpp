#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "defaultrecorder.h"
#include "expectedframe.h"
#include "fakesurface.h"
#include "framefacts.h"
#include "freesizing.h"
#include "modaltask.h"
#include "observedvelmoradlg.h"
#include "presentedframe.h"
#include "resourcenumbers.h"
#include "ringpattern.h"
#include "textpicture.h"
#include "velmoradlgtest.h"
#include "winapp.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const char kBltFast[] = "IDirectDrawSurface7::BltFast";
const char kCreateSurface[] = "IDirectDraw7::CreateSurface";
const std::wstring kTextFailed = L"Failed creating Text Surface";

using VelmoraDialogTest = VelmoraDlgTest;

FakeSurface* TextSurfaceOf(const CObservedVelmoraDlg& dlg)
{
    return dlg.TextSurface() ? FakeDDraw::Instance().Surface(dlg.TextSurface()->SurfaceInterface()) : nullptr;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The calls of the method in the log from index from on.
std::vector<FakeCall> CallsOf(const std::string& method, size_t from)
{
    const std::vector<FakeCall>& calls = FakeDDraw::Instance().Calls();
    std::vector<FakeCall> found;
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].method == method)
            found.push_back(calls[i]);
    return found;
}

SIZE SurfaceSize(const FakeSurface& surface)
{
    return {LONG(surface.Width()), LONG(surface.Height())};
}

// The values the program prints its text from are the ones the tests know.
TEST(FrameText, IsWhatTheTestsKnowOfIt)
{
    EXPECT_EQ(kTextLeft, kFrameTextX);
    EXPECT_EQ(kTextTop, kFrameTextY);
    EXPECT_EQ(kTextColour, kFrameTextForeground);
    EXPECT_EQ(kTextBackground, kFrameTextBackground);
    EXPECT_STREQ(kTextFormat, kFrameTimeFormat);
    EXPECT_STREQ(kWidestText, kWidestFrameTime);
}

TEST(FormatFrameTime, PrintsTheMillisecondsRightAlignedInFourPlaces)
{
    struct Case {
        DWORD dwElapsed;
        const char* text;
    };
    const Case cases[] = {
        {5, "time:    5ms"},
        {9999, "time: 9999ms"},
        {12345, "time: 12345ms"},
        // Read as signed.
        {0xFFFFFFFF, "time:   -1ms"},
        // The text surface is sized for this one.
        {0x80000000, "time: -2147483648ms"},
    };
    for (const Case& c : cases) {
        char text[128];
        std::memset(text, 'x', sizeof text);
        FormatFrameTime(c.dwElapsed, text, sizeof text);
        EXPECT_STREQ(c.text, text);
    }
}

TEST_F(VelmoraDialogTest, FrameShowsTheRingsAndTheTimeOfItsPixelWork)
{
    struct Case {
        const char* what;
        FakePixelFormat format;
        DWORD t0;
        DWORD t1;
        const char* text;
    };
    const Case cases[] = {
        {"32-bit", FakePixelFormat::Rgb32(), 1000, 1005, "time:    5ms"},
        // The counter wraps between the two readings.
        {"16-bit", FakePixelFormat::Rgb565(), 0xFFFFFFFE, 3, "time:    5ms"},
        {"24-bit", FakePixelFormat::Rgb24(), 0, 12345, "time: 12345ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        fake.SetDisplayFormat(c.format);
        {
            CDefaultRecorder recorder({WM_PAINT});
            CObservedVelmoraDlg dlg;
            RunModalAndEnd(dlg, [&] {
                const HWND hWnd = dlg.GetSafeHwnd();
                ASSERT_NE(nullptr, TextSurfaceOf(dlg));
                IDirectDrawSurface7* pBack = dlg.m_Screen.BackBuffer();
                const size_t from = fake.Calls().size();
                ScriptTicks({c.t0, c.t1});

                Repaint(hWnd);

                // The time covers the fill, the lock and the unlock, and nothing
                // else; the default paint handling validates the window before
                // the present.
                std::vector<std::string> calls;
                for (const std::string& name : fake.CallNames(from))
                    if (!EndsWith(name, "::AddRef") && !EndsWith(name, "::Release"))
                        calls.push_back(name);
                const auto t0 = std::find(calls.begin(), calls.end(), "GetTickCount");
                ASSERT_NE(calls.end(), t0) << ::testing::PrintToString(calls);
                const auto t1 = std::find(t0 + 1, calls.end(), "GetTickCount");
                EXPECT_THAT(std::vector<std::string>(t0 + 1, t1),
                            ElementsAre(fake.CallName(pBack, "Blt"), fake.CallName(pBack, "Lock"),
                                        fake.CallName(pBack, "Unlock")));
                const auto paint = std::find(calls.begin(), calls.end(), "Default WM_PAINT");
                const auto present = std::find(calls.begin(), calls.end(),
                                               fake.CallName(dlg.m_Screen.PrimarySurface(), "Blt"));
                EXPECT_TRUE(paint < present && present != calls.end()) << ::testing::PrintToString(calls);

                const FakeSurface& text = *TextSurfaceOf(dlg);
                const auto expectedText = TextPicture(c.format, SurfaceSize(text), c.text);
                EXPECT_EQ("", text.Bitmap().ToPicture().DifferencesFrom(expectedText));
                ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), kStartShift, c.format.Describe());
                expected.PutText(expectedText);
                EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
            });
        }
        ExpectAllReleased();
    }
}

TEST_F(VelmoraDialogTest, WheelMovesTheShiftOneStepAndPresentsAFrameAtOnce)
{
    struct Case {
        int8_t start;
        short zDelta;
        int8_t shift;
    };
    const Case cases[] = {
        {17, -120, 16},
        {31, 120, 0},
        {0, -120, 31},
        {5, 0, 4},
        // Two notches in one message are one step.
        {5, 240, 6},
    };
    CDefaultRecorder recorder({WM_MOUSEWHEEL});
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        const std::string present = fake.CallName(dlg.m_Screen.PrimarySurface(), "Blt");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.start) << " by " << c.zDelta);
            dlg.SetRingShift(c.start);
            const size_t from = fake.Calls().size();
            const size_t nDefaults = recorder.Calls().size();
            ScriptTicks({40, 40});

            const WPARAM wParam = MAKEWPARAM(MK_CONTROL, c.zDelta);
            const LPARAM lParam = MAKELPARAM(-5, 700);
            dlg.SendMessage(WM_MOUSEWHEEL, wParam, lParam);

            EXPECT_EQ(c.shift, dlg.RingShift());
            // Render hands the message to the default handling once, the handler once more.
            std::vector<std::string> trace;
            for (const std::string& name : fake.CallNames(from))
                if (name == present || name.compare(0, 8, "Default ") == 0)
                    trace.push_back(name);
            EXPECT_THAT(trace, ElementsAre("Default WM_MOUSEWHEEL", present, "Default WM_MOUSEWHEEL"));
            ASSERT_EQ(nDefaults + 2, recorder.Calls().size());
            for (size_t i = nDefaults; i < recorder.Calls().size(); ++i) {
                EXPECT_EQ(wParam, recorder.Calls()[i].wParam);
                EXPECT_EQ(lParam, recorder.Calls()[i].lParam);
            }
            ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), c.shift, fake.DisplayFormat().Describe());
            expected.PutText(TextPicture(fake.DisplayFormat(), SurfaceSize(*TextSurfaceOf(dlg)), "time:    0ms"));
            EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
        }

        dlg.SetRingShift(17);
        for (int i = 0; i < 14; ++i)
            SendWheel(dlg.GetSafeHwnd(), -WHEEL_DELTA);
        EXPECT_EQ(3, dlg.RingShift());
    });
}

TEST_F(VelmoraDialogTest, MinimisedWindowPaintsTheCentredIconAndNoFrame)
{
    const SIZE icon = {::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)};
    CDefaultRecorder recorder({WM_ICONERASEBKGND, WM_PAINT});
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        const FakeSurface* pOldText = TextSurfaceOf(dlg);

        ::ShowWindow(hWnd, SW_MINIMIZE);

        // The size message without height leaves no work surface but a new
        // text surface, since the DirectDraw object remains.
        ASSERT_TRUE(::IsIconic(hWnd));
        EXPECT_EQ(nullptr, dlg.m_pWorkSurface);
        ASSERT_NE(nullptr, TextSurfaceOf(dlg));
        EXPECT_NE(pOldText, TextSurfaceOf(dlg));
        EXPECT_EQ(0u, pOldText->Refs());

        // A real minimise leaves no client area; a window made iconic by its
        // style alone keeps the one it had.
        struct Case {
            const char* what;
            std::function<void()> iconify;
        };
        const Case cases[] = {
            {"minimised", [] {}},
            {"iconic style, odd client width",
             [&] {
                 ::ShowWindow(hWnd, SW_RESTORE);
                 ResizeClient(hWnd, 205, 80);
                 ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) | WS_MINIMIZE);
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.iconify();
            ASSERT_TRUE(::IsIconic(hWnd));
            // Centred in the client size that the system granted, halves
            // rounded toward zero: a client 0 wide puts a 32-pixel icon at
            // -15, not -16.
            const SIZE client = ClientSize(hWnd);
            const POINT at = {(client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2};
            const size_t from = fake.Calls().size();
            const size_t nIcons = IconDraws().size();
            const size_t nDefaults = recorder.Calls().size();

            ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);

            // Neither a frame nor the default paint handling: only the icon.
            EXPECT_THAT(fake.CallNames(from), ElementsAre("Default WM_ICONERASEBKGND"));
            ASSERT_EQ(nDefaults + 1, recorder.Calls().size());
            ASSERT_EQ(nIcons + 1, IconDraws().size());
            const IconDraw& drawn = IconDraws().back();
            EXPECT_EQ(at.x, drawn.x);
            EXPECT_EQ(at.y, drawn.y);
            EXPECT_EQ(dlg.Icon(), drawn.hIcon);
            EXPECT_EQ(reinterpret_cast<WPARAM>(drawn.hdc), recorder.Calls().back().wParam);
            EXPECT_EQ(0, recorder.Calls().back().lParam);
            EXPECT_FALSE(::GetUpdateRect(hWnd, nullptr, FALSE));
        }
    });
}

TEST_F(VelmoraDialogTest, SystemCommandsOfTheAboutEntryOpenTheAboutBox)
{
    struct Case {
        UINT nID;
        bool bAbout;
    };
    // The platform keeps the low four bits of a system command for itself.
    const Case cases[] = {{16, true}, {19, true}, {32, false}};
    CDefaultRecorder recorder({WM_SYSCOMMAND});
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nID);
            std::wstring caption;
            std::vector<std::wstring> texts;
            bool bIcon = false;
            // Runs inside the About box's modal loop, if it opens.
            CModalTask about([&] {
                const HWND hAbout = FindOwnedDialog(dlg.GetSafeHwnd());
                if (!hAbout)
                    return;
                wchar_t text[128] = L"";
                ::GetWindowTextW(hAbout, text, 128);
                caption = text;
                for (HWND hChild = ::GetWindow(hAbout, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
                    if (::SendMessageW(hChild, STM_GETICON, 0, 0))
                        bIcon = true;
                    ::GetWindowTextW(hChild, text, 128);
                    if (text[0])
                        texts.push_back(text);
                }
                ::PostMessageW(hAbout, WM_KEYDOWN, VK_RETURN, 0);
            });
            const size_t nDefaults = recorder.Calls().size();

            dlg.SendMessage(WM_SYSCOMMAND, c.nID, MAKELPARAM(12, 34));

            if (c.bAbout) {
                EXPECT_TRUE(about.HasRun());
                EXPECT_EQ(L"Info über Velmora", caption);
                EXPECT_THAT(texts, testing::Contains(L"Velmora Version 1.0"));
                EXPECT_THAT(texts, testing::Contains(L"OK"));
                EXPECT_TRUE(bIcon);
                EXPECT_EQ(nDefaults, recorder.Calls().size());
            } else {
                EXPECT_TRUE(caption.empty());
                ASSERT_EQ(nDefaults + 1, recorder.Calls().size());
                EXPECT_EQ(c.nID, recorder.Calls().back().wParam);
                EXPECT_EQ(MAKELPARAM(12, 34), recorder.Calls().back().lParam);
            }
        }
    });
}

TEST_F(VelmoraDialogTest, TextSurfaceFailureLeavesFramesWithoutOrWithAnUndrawnText)
{
    struct Case {
        const char* what;
        std::function<void(FakeDDraw&)> inject;
        std::vector<std::wstring> boxes;
        bool bSurface;
    };
    const Case cases[] = {
        // A screen that did not open gets no text surface: the user is told
        // of the screen alone.
        {"no DirectDraw object",
         [](FakeDDraw& f) { f.Fail("DirectDrawCreateEx", DDERR_GENERIC, 1, FakeDDraw::kForever); },
         {L"Failed initializing DirectDraw"}, false},
        {"no back buffer", [](FakeDDraw& f) { f.Fail(kCreateSurface, DDERR_OUTOFMEMORY, 2, 1); },
         {L"Failed initializing DirectDraw"}, false},
        // Primary surface, back buffer and work surface come first.
        {"no surface", [](FakeDDraw& f) { f.Fail(kCreateSurface, DDERR_OUTOFMEMORY, 4, 1); },
         {kTextFailed}, false},
        // The first GetDC measures the text, the second draws it.
        {"the text not drawn", [](FakeDDraw& f) { f.Fail("IDirectDrawSurface7::GetDC", DDERR_GENERIC, 2, 1); },
         {kTextFailed}, true},
        // Two steps of one set-up fail: the one box names the first.
        {"no work surface and no text surface",
         [](FakeDDraw& f) { f.Fail(kCreateSurface, DDERR_OUTOFMEMORY, 3, 2).MustFire(); },
         {L"Failed creating DirectDraw Surface"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        c.inject(fake);
        const size_t nBoxes = boxes.Seen().size();
        IDirectDrawSurface7* pText = nullptr;
        {
            CObservedVelmoraDlg dlg;
            RunModalAndEnd(dlg, [&] {
                EXPECT_TRUE(::IsWindowVisible(dlg.GetSafeHwnd()));
                ASSERT_EQ(c.bSurface, dlg.TextSurface() != nullptr);
                if (!dlg.m_Screen.BackBuffer())
                    return;
                ScriptTicks({7, 7});
                Repaint(dlg.GetSafeHwnd());
                ExpectedFrame expected =
                    ExpectedFrame::Rings(ClientSize(dlg.GetSafeHwnd()), kStartShift, fake.DisplayFormat().Describe());
                if (c.bSurface) {
                    pText = dlg.TextSurface()->SurfaceInterface();
                    const FakeSurface& text = *TextSurfaceOf(dlg);
                    const auto expectedText = TextPicture(fake.DisplayFormat(), SurfaceSize(text), "time:    0ms");
                    EXPECT_EQ("", text.Bitmap().ToPicture().DifferencesFrom(expectedText));
                    expected.PutText(expectedText);
                } else {
                    EXPECT_EQ(0u, fake.Count(kBltFast));
                }
                EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(dlg.GetSafeHwnd())));
            });
            EXPECT_EQ(nullptr, dlg.TextSurface());
            // The text surface went with the window, before the DirectDraw object.
            if (pText) {
                EXPECT_EQ(0u, fake.Find(pText)->Refs());
                EXPECT_NE(0u, fake.Find(dlg.m_Screen.DirectDrawObject())->Refs());
            }
        }
        const std::vector<std::wstring> texts = BoxTexts();
        EXPECT_EQ(c.boxes, std::vector<std::wstring>(texts.begin() + nBoxes, texts.end()));
        ExpectAllReleased();
    }
}

// A mode change that a frame notices sets up anew. When that set-up fails,
// the user is told once, the frame is not drawn (its time is not even read),
// nothing is presented, and the next size change brings the rings back.
TEST_F(VelmoraDialogTest, AFramesModeChangeWhoseSetUpFailsIsToldOnceAndTheNextSizeChangeDrawsAgain)
{
    struct Case {
        const char* what;
        const char* method;
        int nth;
    };
    const Case cases[] = {
        {"no DirectDraw object", "DirectDrawCreateEx", 1},
        // A primary surface without a back buffer: a screen that is not open.
        {"no back buffer", kCreateSurface, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Reset();
        const size_t nBoxes = boxes.Seen().size();
        {
            CObservedVelmoraDlg dlg;
            RunModalAndEnd(dlg, [&] {
                const HWND hWnd = dlg.GetSafeHwnd();
                fake.Fail("IDirectDraw7::TestCooperativeLevel", DDERR_WRONGMODE).MustFire();
                fake.Fail(c.method, DDERR_GENERIC, c.nth).MustFire();
                const size_t nBlts = fake.Count("IDirectDrawSurface7::Blt");
                ScriptTicks({0, 2});

                Repaint(hWnd);

                EXPECT_FALSE(dlg.m_Screen.IsOpen());
                EXPECT_EQ(0u, fake.Count("GetTickCount")) << "a frame drawn on a screen that is not open";
                EXPECT_EQ(nBlts, fake.Count("IDirectDrawSurface7::Blt")) << "a frame filled or presented";

                ResizeClient(hWnd, 330, 210);

                ASSERT_TRUE(dlg.m_Screen.IsOpen());
                ASSERT_NE(nullptr, TextSurfaceOf(dlg));
                ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), kStartShift, fake.DisplayFormat().Describe());
                expected.PutText(TextPicture(fake.DisplayFormat(), SurfaceSize(*TextSurfaceOf(dlg)), "time:    2ms"));
                EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
            });
        }
        const std::vector<std::wstring> texts = BoxTexts();
        EXPECT_EQ(std::vector<std::wstring>{L"Failed initializing DirectDraw"},
                  std::vector<std::wstring>(texts.begin() + nBoxes, texts.end()));
        ExpectAllReleased();
    }
}

TEST_F(VelmoraDialogTest, FailingLockLeavesABlackFrameWithTheText)
{
    // Every lock of a frame; the set-up's own, which has the back buffer's
    // memory made, comes first.
    fake.Fail("IDirectDrawSurface7::Lock", DDERR_GENERIC, 2, FakeDDraw::kForever);
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        ScriptTicks({100, 105});
        const size_t nUnlocks = fake.Count("IDirectDrawSurface7::Unlock");

        Repaint(hWnd);

        ExpectedFrame black(ClientSize(hWnd), fake.DisplayFormat().Describe());
        black.PutText(TextPicture(fake.DisplayFormat(), SurfaceSize(*TextSurfaceOf(dlg)), "time:    5ms"));
        EXPECT_EQ("", black.DifferencesIn(PresentedPicture(hWnd)));
        EXPECT_EQ(nUnlocks, fake.Count("IDirectDrawSurface7::Unlock"));
    });
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(VelmoraDialogTest, ResizeKeepsTheShiftAndMakesANewTextSurface)
{
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        SendWheel(dlg.GetSafeHwnd(), WHEEL_DELTA);
        const FakeSurface* pOldText = TextSurfaceOf(dlg);
        ScriptTicks({0, 3});

        ResizeClient(hWnd, 420, 260);

        EXPECT_EQ(kStartShift + 1, dlg.RingShift());
        const FakeSurface* pText = TextSurfaceOf(dlg);
        ASSERT_NE(nullptr, pText);
        EXPECT_NE(pOldText, pText);
        EXPECT_EQ(0u, pOldText->Refs());
        EXPECT_EQ(fake.DirectDraw(dlg.m_Screen.DirectDrawObject()), pText->Owner());
        // The frame of the resize, on the new text surface.
        ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), kStartShift + 1, fake.DisplayFormat().Describe());
        expected.PutText(TextPicture(fake.DisplayFormat(), SurfaceSize(*pText), "time:    3ms"));
        EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
    });
}

// The rings' stores are chosen by what the frames cost: every frame the
// dialog presents reaches the choice. At a size tried both ways ten frames
// are cached, then six streamed, each with the same picture; a display
// change tries them anew.
TEST_F(VelmoraDialogTest, EveryPresentedFrameTeachesTheChoiceOfTheRingsStores)
{
    const uint64_t own = RingCacheBytes();
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        Repaint(hWnd);
        const SIZE client = ClientSize(hWnd);
        const PixelLayout& layout = dlg.m_Layout;
        ASSERT_EQ(32u, layout.sDesc.ddpfPixelFormat.dwRGBBitCount);
        // A cache four times the frame: the frame is a quarter of it, tried both ways.
        SetRingCacheBytes(4 * uint64_t(layout.nPitch) * layout.sDesc.dwHeight);
        const auto frame = [&](RingStores stores, int i) {
            SCOPED_TRACE(testing::Message() << "frame " << i);
            EXPECT_EQ(stores, RingStoresFor(layout, client.cx));
            ScriptTicks({40, 40});
            Repaint(hWnd);
            ExpectedFrame expected = ExpectedFrame::Rings(client, kStartShift, fake.DisplayFormat().Describe());
            expected.PutText(TextPicture(fake.DisplayFormat(), SurfaceSize(*TextSurfaceOf(dlg)), "time:    0ms"));
            EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
        };
        for (int i = 0; i < 16; ++i)
            frame(i < 10 ? RingStores::kCached : RingStores::kStreamed, i);

        // The display change's own frame is the first of the new trial.
        ::SendMessageW(hWnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
        for (int i = 1; i < 11; ++i)
            frame(i < 10 ? RingStores::kCached : RingStores::kStreamed, i);
    });
    SetRingCacheBytes(own);
}

// The size of the text in the surface's own device context, where frames print it.
SIZE TextExtentOn(IDirectDrawSurface7* pSurface, const char* pszText)
{
    HDC hdc = nullptr;
    EXPECT_EQ(DD_OK, pSurface->GetDC(&hdc));
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(hdc, pszText, static_cast<int>(std::strlen(pszText)), &size);
    pSurface->ReleaseDC(hdc);
    return size;
}

// Every text that the frame time can give fits the text surface, in the font
// the frames print it with, also when that is not the screen's; and each
// frame's text leaves nothing of a longer one before it.
TEST_F(VelmoraDialogTest, TextSurfaceHoldsEveryFrameTimeWholeAndNothingOfAnEarlierOne)
{
    HFONT hSurfaceFont = ::CreateFontA(22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    const DWORD elapsed[] = {0, 5, 42, 355, 9999, 12345, 999999, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xC4653600};
    for (HFONT hFont : {HFONT(nullptr), hSurfaceFont}) {
        SCOPED_TRACE(hFont ? "surfaces print in another font than the screen's" : "GDI's default font");
        fake.Reset();
        fake.SetSurfaceFont(hFont);
        {
            CObservedVelmoraDlg dlg;
            RunModalAndEnd(dlg, [&] {
                ASSERT_NE(nullptr, TextSurfaceOf(dlg));
                const FakeSurface& text = *TextSurfaceOf(dlg);
                for (DWORD dwElapsed : elapsed) {
                    char formatted[128];
                    FormatFrameTime(dwElapsed, formatted, sizeof formatted);
                    SCOPED_TRACE(formatted);
                    const SIZE extent = TextExtentOn(dlg.TextSurface()->SurfaceInterface(), formatted);
                    EXPECT_LE(extent.cx, LONG(text.Width()));
                    EXPECT_LE(extent.cy, LONG(text.Height()));
                }

                const HWND hWnd = dlg.GetSafeHwnd();
                ScriptTicks({0, 0x80000000, 0, 5});
                Repaint(hWnd);
                Repaint(hWnd);

                const auto expectedText = TextPicture(fake.DisplayFormat(), SurfaceSize(text), "time:    5ms");
                EXPECT_EQ("", text.Bitmap().ToPicture().DifferencesFrom(expectedText));
                ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hWnd), kStartShift, fake.DisplayFormat().Describe());
                expected.PutText(expectedText);
                EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
            });
        }
        ExpectAllReleased();
    }
    fake.SetSurfaceFont(nullptr);
    ::DeleteObject(hSurfaceFont);
}

// However small the client area, the text shows as far as it fits from
// (20, 20) on: the copy is cut at the back buffer's right and bottom edges. A
// client area that holds the whole surface gets it copied whole, without a
// source rectangle; one with no room right of or below the corner gets no copy.
TEST_F(VelmoraDialogTest, TextShowsWhatFitsOfItAtAnyClientSize)
{
    CObservedVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        CFreeSizing freeSizing(hWnd);
        ASSERT_NE(nullptr, TextSurfaceOf(dlg));
        const SIZE surface = SurfaceSize(*TextSurfaceOf(dlg));
        const LONG textWidth = TextExtentOn(dlg.TextSurface()->SurfaceInterface(), "time:    5ms").cx;
        // A frame's text is narrower than the surface, which holds the widest.
        ASSERT_LT(textWidth, surface.cx);
        const LONG x = kTextLeft, y = kTextTop;
        const LONG wide = x + surface.cx + 30, high = y + surface.cy + 30;
        const SIZE clients[] = {
            {1, high}, {x, high}, {x + 1, high}, {x + textWidth, high},
            {x + surface.cx - 1, high}, {x + surface.cx, high}, {x + surface.cx + 1, high},
            {wide, 1}, {wide, y}, {wide, y + 1}, {wide, y + surface.cy - 1}, {wide, y + surface.cy},
            {1, 1}, {x + 1, y + 1}, {x + textWidth, y + surface.cy - 1},
        };
        for (const SIZE& client : clients) {
            SCOPED_TRACE(testing::Message() << "client " << client.cx << "x" << client.cy);
            ResizeClientAndPaint(hWnd, client.cx, client.cy);
            const SIZE granted = ClientSize(hWnd);
            ASSERT_EQ(client.cx, granted.cx);
            ASSERT_EQ(client.cy, granted.cy);
            ASSERT_NE(nullptr, TextSurfaceOf(dlg));
            const size_t from = fake.Calls().size();
            ScriptTicks({0, 5});

            Repaint(hWnd);

            const RECT fits = {0, 0, std::min(surface.cx, client.cx - x), std::min(surface.cy, client.cy - y)};
            const std::vector<FakeCall> blits = CallsOf(kBltFast, from);
            const bool bNothingFits = fits.right <= 0 || fits.bottom <= 0;
            ASSERT_EQ(bNothingFits ? 0u : 1u, blits.size()) << (blits.empty() ? "" : blits[0].ToString());
            if (!bNothingFits) {
                const bool bWhole = fits.right == surface.cx && fits.bottom == surface.cy;
                EXPECT_EQ(!bWhole, blits[0].hasSrcRect);
                if (!bWhole) {
                    EXPECT_EQ(fits, blits[0].srcRect);
                }
            }
            // The text as the surface holds it uncut, put over the rings as
            // far as the client area reaches.
            ExpectedFrame expected = ExpectedFrame::Rings(client, kStartShift, fake.DisplayFormat().Describe());
            expected.PutText(TextPicture(fake.DisplayFormat(), surface, "time:    5ms"));
            EXPECT_EQ("", expected.DifferencesIn(PresentedPicture(hWnd)));
        }
    });
}

TEST_F(VelmoraDialogTest, InitialisationAddsTheAboutEntryAndSetsTheIcons)
{
    CObservedVelmoraDlg dlg;
    EXPECT_EQ(kStartShift, dlg.RingShift());
    RunModalAndEnd(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        HMENU hMenu = ::GetSystemMenu(hWnd, FALSE);
        const int nItems = ::GetMenuItemCount(hMenu);
        ASSERT_GE(nItems, 3);
        wchar_t text[64] = L"";
        MENUITEMINFOW item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 64;
        ASSERT_TRUE(::GetMenuItemInfoW(hMenu, nItems - 1, TRUE, &item));
        EXPECT_EQ(UINT(MFT_STRING), item.fType);
        EXPECT_EQ(16u, item.wID);
        EXPECT_EQ(std::wstring(L"Inf&o über Velmora..."), text);
        item.cch = 64;
        ASSERT_TRUE(::GetMenuItemInfoW(hMenu, nItems - 2, TRUE, &item));
        EXPECT_EQ(UINT(MFT_SEPARATOR), item.fType & MFT_SEPARATOR);

        // The message sent again from outside sets up nothing and adds no entry.
        const size_t from = fake.Calls().size();
        const int nLive = fake.LiveCount();
        dlg.SendMessage(WM_INITDIALOG);
        EXPECT_THAT(fake.CallNames(from), IsEmpty());
        EXPECT_EQ(nLive, fake.LiveCount());
        EXPECT_EQ(nItems, ::GetMenuItemCount(::GetSystemMenu(hWnd, FALSE)));

        // Below the platform's own entries, which a fresh copy of the menu holds.
        EXPECT_EQ(nullptr, ::GetSystemMenu(hWnd, TRUE));
        EXPECT_EQ(nItems - 2, ::GetMenuItemCount(::GetSystemMenu(hWnd, FALSE)));

        ASSERT_NE(nullptr, dlg.Icon());
        EXPECT_EQ(AfxGetApp()->LoadIcon(kIconResource), dlg.Icon());
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.Icon()), dlg.SendMessage(WM_GETICON, ICON_BIG));
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.Icon()), dlg.SendMessage(WM_GETICON, ICON_SMALL));
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.Icon()), dlg.SendMessage(WM_QUERYDRAGICON));
        EXPECT_EQ(kStartShift, dlg.RingShift());
    });
    EXPECT_THAT(BoxTexts(), IsEmpty());
}

} // namespace
