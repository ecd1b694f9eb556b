#include <gtest/gtest.h>

#include "afxassertreport.h"
#include "assertreport.h"
#include "testapp.h"
#include "testresource.h"

namespace {

// Takes a message posted to the thread (not to a window) off the queue.
bool TakeThreadMessage(UINT message)
{
    MSG msg;
    return ::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), message, message, PM_REMOVE);
}

} // namespace

TEST(WinMain, RunsTheMessageLoopOnlyWhenInitInstanceSucceeds)
{
    struct Case {
        BOOL bRunLoop;
        int nExitCode;
        int nResult;
        bool bLeftQueued;
    };
    const Case cases[] = {
        { FALSE, 7, 0, true },  // ends at once: nobody takes the posted message
        { TRUE, 7, 7, false },  // the loop takes it, then ends on WM_QUIT
    };
    for (const Case& c : cases) {
        theApp.m_bRunLoop = c.bRunLoop;
        theApp.m_nExitCode = c.nExitCode;
        EXPECT_EQ(c.nResult, WinMain(::GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW));
        EXPECT_EQ(c.bLeftQueued, TakeThreadMessage(WM_APP)) << c.bRunLoop;
    }
    theApp.m_bRunLoop = FALSE;

    // The assertion report went in before the application ran.
    EXPECT_EQ(&AfxAssertReport, SetAssertReport(nullptr));
}

TEST(WinApp, LoadIconGivesTheStandardIconSize)
{
    // The resource holds only a 16 x 16 picture.
    HICON hIcon = theApp.LoadIcon(IDI_SMALL);
    ASSERT_NE(nullptr, hIcon);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hIcon, &info));
    BITMAP bm = {};
    ::GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(::GetSystemMetrics(SM_CXICON), bm.bmWidth);
    EXPECT_EQ(::GetSystemMetrics(SM_CYICON), bm.bmHeight);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);

    EXPECT_EQ(nullptr, theApp.LoadIcon(IDI_SMALL + 1));
}
