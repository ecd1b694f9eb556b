#include <gtest/gtest.h>

#include "dialogtest.h"
#include "modaltask.h"
#include "ringpattern.h"
#include "systemcache.h"
#include "velmora.h"
#include "velmoradlg.h"
#include "windowinfo.h"
#include "windowsteps.h"
#include "wnd.h"

extern CVelmoraApp theApp;

namespace {

using VelmoraAppTest = DialogTest;

// Finds the window of this thread that the framework runs.
BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    if (!CWnd::FromHandlePermanent(hWnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

TEST_F(VelmoraAppTest, InitInstanceRunsTheMainDialogAndEndsTheApplication)
{
    ASSERT_EQ(&theApp, AfxGetApp());
    HWND hDialog = nullptr;
    HWND hMain = nullptr;
    std::wstring caption;
    CModalTask task([&] {
        ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&hDialog));
        hMain = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetSafeHwnd() : nullptr;
        wchar_t text[64] = L"";
        ::GetWindowTextW(hDialog, text, 64);
        caption = text;
        ::PostMessageW(hDialog, WM_KEYDOWN, VK_ESCAPE, 0);
    });

    EXPECT_EQ(FALSE, theApp.InitInstance());

    EXPECT_TRUE(task.HasRun());
    EXPECT_EQ(L"Velmora", caption);
    EXPECT_EQ(hDialog, hMain);
    // The window is gone, and with the dialog object every DirectDraw object.
    EXPECT_FALSE(::IsWindow(hDialog));
    EXPECT_EQ(0, fake.LiveCount());
    EXPECT_TRUE(boxes.Seen().empty());
}

// The frames weigh their size against the cache the system describes: the
// application hands it to the renderer once, as it starts, and a dialog's
// start leaves it alone. A figure no system gives shows what was handed.
TEST_F(VelmoraAppTest, InitInstanceHandsTheSystemsCacheToTheFramesOnce)
{
    const uint64_t kNoSystems = 12345;
    const uint64_t system = SystemCacheBytes();
    ASSERT_NE(0u, system) << "the system describes no cache past L1";
    const uint64_t own = RingCacheBytes();
    SetRingCacheBytes(kNoSystems);
    uint64_t atStart = 0;
    CModalTask task([&] {
        HWND hDialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&hDialog));
        atStart = RingCacheBytes();
        ::PostMessageW(hDialog, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    theApp.InitInstance();
    EXPECT_TRUE(task.HasRun());
    EXPECT_EQ(system, atStart);

    SetRingCacheBytes(kNoSystems);
    CVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] { EXPECT_EQ(kNoSystems, RingCacheBytes()); });
    EXPECT_EQ(kNoSystems, RingCacheBytes());
    SetRingCacheBytes(own);
}

// F1 makes WM_HELP, which the main dialog turns into the help command: the
// program's help is its About box. F1 there opens no second box over it.
TEST_F(VelmoraAppTest, HelpInTheMainDialogOpensTheAboutBoxAndHelpThereNoOther)
{
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    std::wstring caption;
    bool bSecondBox = false;
    CVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        CModalTask about([&] {
            const HWND hAbout = FindOwnedDialog(dlg.GetSafeHwnd());
            caption = WindowText(hAbout);
            // Runs only inside the loop of a box that the help would open.
            CModalTask second([&] {
                bSecondBox = true;
                ::PostMessageW(FindOwnedDialog(dlg.GetSafeHwnd()), WM_COMMAND, IDOK, 0);
            });
            info.hItemHandle = hAbout;
            ::SendMessageW(hAbout, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
        });
        info.hItemHandle = dlg.GetSafeHwnd();
        dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_TRUE(about.HasRun());
    });

    EXPECT_EQ(L"Info \u00fcber Velmora", caption);
    EXPECT_FALSE(bSecondBox);
}

} // namespace
