#include <gtest/gtest.h>

#include "dialogtest.h"
#include "modaltask.h"
#include "velmora.h"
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

TEST_F(VelmoraAppTest, HelpCommandGoesToTheApplication)
{
    LRESULT lResult = -1;
    EXPECT_TRUE(theApp.OnWndMsg(WM_COMMAND, ID_HELP, 0, &lResult));
    EXPECT_FALSE(theApp.OnWndMsg(WM_COMMAND, ID_HELP + 1, 0, &lResult));
}

} // namespace
