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

// Other programs can send the main dialog its help commands while its About
// box is open (the disabled owner still gets sent messages): the box open is
// the only one, and one OK closes it.
TEST_F(VelmoraAppTest, HelpCommandsToTheMainDialogWhileItsAboutBoxIsOpenOpenNoSecondBox)
{
    struct Command {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    // 16: the About entry of the system menu.
    const Command commands[] = {
        {"WM_COMMAND ID_HELP", WM_COMMAND, ID_HELP},
        {"WM_HELP", WM_HELP, 0},
        {"WM_SYSCOMMAND About", WM_SYSCOMMAND, 16},
    };
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    CVelmoraDlg dlg;
    RunModalAndEnd(dlg, [&] {
        for (const Command& opening : commands) {
            SCOPED_TRACE(opening.name);
            int nSecondBoxes = 0;
            CModalTask about([&] {
                const HWND hAbout = FindOwnedDialog(dlg.GetSafeHwnd());
                info.hItemHandle = dlg.GetSafeHwnd();
                for (const Command& again : commands) {
                    // Runs only inside the loop of a box that the command would open.
                    CModalTask second([&] {
                        ++nSecondBoxes;
                        ::PostMessageW(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
                    });
                    const LPARAM lParam = again.message == WM_HELP ? reinterpret_cast<LPARAM>(&info) : 0;
                    dlg.SendMessage(again.message, again.wParam, lParam);
                }
                ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
            });
            info.hItemHandle = dlg.GetSafeHwnd();
            const LPARAM lParam = opening.message == WM_HELP ? reinterpret_cast<LPARAM>(&info) : 0;
            dlg.SendMessage(opening.message, opening.wParam, lParam);
            EXPECT_TRUE(about.HasRun());
            EXPECT_EQ(0, nSecondBoxes);
            EXPECT_EQ(nullptr, FindOwnedDialog(dlg.GetSafeHwnd()));
        }
    });
}

} // namespace
