/*
 * Opens message boxes and checks what a watcher recorded of their text, caption, buttons and
 * owner. The watcher has to exist before the box opens, because it also gives the answer that lets
 * the modal call return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "afxmessagebox.h"
#include "messageboxwatcher.h"
#include "modaltask.h"
#include "probedlg.h"
#include "testapp.h"

TEST(AfxMessageBox, ShowsTheTextUnderTheProgramsNameWithTheButtonsOfItsType)
{
    struct Case {
        UINT nType;
        int nAnswer;
        std::vector<int> buttons;
    };
    const Case cases[] = {
        { MB_OK, IDOK, { IDOK } },
        { MB_OKCANCEL, IDCANCEL, { IDOK, IDCANCEL } },
        { MB_YESNO | MB_ICONERROR, IDNO, { IDYES, IDNO } },
    };
    for (const Case& c : cases) {
        CMessageBoxWatcher watcher(c.nAnswer);
        EXPECT_EQ(c.nAnswer, AfxMessageBox("Failed creating Text Surface", c.nType)) << c.nType;
        // Stops the test here when no box was seen, as the next line takes the first element.
        ASSERT_EQ(1u, watcher.Seen().size()) << c.nType;
        const CMessageBoxWatcher::Box& box = watcher.Seen()[0];
        EXPECT_EQ(L"Failed creating Text Surface", box.text);
        EXPECT_EQ(L"framework_tests", box.caption);
        EXPECT_EQ(c.buttons, box.buttons) << c.nType;
    }
}

TEST(AfxMessageBox, IsModalToTheMainWindow)
{
    CProbeDlg dlg;
    theApp.m_pMainWnd = &dlg;
    HWND hMain = nullptr;
    CMessageBoxWatcher watcher;
    RunModal(dlg, [&] {
        // Kept for the comparison below, since dlg is no longer bound to its window once the modal
        // run is over.
        hMain = dlg.m_hWnd;
        AfxMessageBox("Failed initializing DirectDraw");
        dlg.EndDialog(IDOK);
    });
    // Reset before dlg goes out of scope, so that the application keeps no dangling pointer.
    theApp.m_pMainWnd = nullptr;

    ASSERT_EQ(1u, watcher.Seen().size());
    EXPECT_EQ(hMain, watcher.Seen()[0].hOwner);
    EXPECT_FALSE(watcher.Seen()[0].bOwnerEnabled);
}
