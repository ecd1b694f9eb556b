/*
 * Sends messages to live probe dialogs and checks which message table, handler or default
 * procedure takes them. Each test hands RunModal a step that runs while the dialog is open, and
 * the handlers record what reaches them in the dialog's members or in theApp's help counter. The
 * step's last act is EndDialog, since the modal loop would otherwise go on after the step returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "derivedprobedlg.h"
#include "modaltask.h"
#include "probedlg.h"
#include "testapp.h"

TEST(MessageMap, DerivedEntryRunsInPlaceOfTheBaseEntry)
{
    CDerivedProbeDlg dlg;
    RunModal(dlg, [&] {
        // Sizes recorded before the step began would upset the counts below.
        dlg.m_sizes.clear();
        dlg.m_nDerivedSizes = 0;
        dlg.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 20));
        EXPECT_EQ(1, dlg.m_nDerivedSizes);
        // Only the base handler fills m_sizes, so an empty list shows that it did not run.
        EXPECT_TRUE(dlg.m_sizes.empty());

        // The derived handler reaches the base handler by calling it.
        dlg.m_bCallBase = true;
        dlg.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 20));
        // The derived count was not reset, so it is 2 now, while the base handler has recorded its
        // first size.
        EXPECT_EQ(2, dlg.m_nDerivedSizes);
        EXPECT_EQ(1u, dlg.m_sizes.size());

        // What the derived table does not list is found in the base's table.
        dlg.m_moves.clear();
        dlg.SendMessage(WM_MOVE, 0, MAKELPARAM(5, 6));
        EXPECT_EQ(1u, dlg.m_moves.size());
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageMap, UnlistedMessagesGetTheDialogManagersHandling)
{
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        // Only the dialog class's own procedure keeps a default button id.
        dlg.SendMessage(DM_SETDEFID, 1234);
        EXPECT_EQ(MAKELRESULT(1234, DC_HASDEFID), dlg.SendMessage(DM_GETDEFID));

        ::SetWindowTextW(dlg.m_hWnd, L"Neu");
        // The buffer starts empty, so a read that fails cannot pass as the new title.
        wchar_t text[16] = L"";
        ::GetWindowTextW(dlg.m_hWnd, text, 16);
        EXPECT_STREQ(L"Neu", text);
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageMap, CommandRangeTakesCommandsButNotNotifications)
{
    struct Case {
        const char* what;
        WORD nID;
        WORD nCode;
        bool bFromControl;
        bool bTaken;
    };
    // LBN_SELCHANGE is 1, the same code as the accelerator's, so only lParam tells those two rows
    // apart.
    const Case cases[] = {
        { "menu", IDC_FIRST, 0, false, true },
        { "accelerator", IDC_LAST, 1, false, true },
        { "button click", IDC_FIRST + 3, BN_CLICKED, true, true },
        { "outside the range", IDC_LAST + 1, 0, false, false },
        { "list box notification", IDC_FIRST, LBN_SELCHANGE, true, false },
        { "edit notification", IDC_FIRST, EN_CHANGE, true, false },
    };
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        for (const Case& c : cases) {
            dlg.m_commands.clear();
            // WM_COMMAND carries a control's window in lParam and 0 for menus and accelerators.
            // The dialog's own handle serves as the control here, as the probe template has none.
            const LPARAM lParam = c.bFromControl ? reinterpret_cast<LPARAM>(dlg.m_hWnd) : 0;
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, c.nCode), lParam);
            const std::vector<UINT> expected = c.bTaken ? std::vector<UINT>{ c.nID }
                                                        : std::vector<UINT>{};
            EXPECT_EQ(expected, dlg.m_commands) << c.what;
        }
        dlg.EndDialog(IDOK);
    });
}

// F1 makes WM_HELP, which a dialog turns into the help command.
TEST(MessageMap, HelpInADialogIsTheHelpCommandThatReachesTheApplication)
{
    CProbeDlg dlg;
    // theApp is shared by the tests, so the count is compared with its value before.
    const int nBefore = theApp.m_nHelpCalls;
    RunModal(dlg, [&] {
        HELPINFO info = {};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.hItemHandle = dlg.m_hWnd;
        EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(nBefore + 1, theApp.m_nHelpCalls);
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageMap, HelpCommandThatNoWindowHandlesReachesTheApplication)
{
    CProbeDlg dlg;
    const int nBefore = theApp.m_nHelpCalls;
    RunModal(dlg, [&] {
        dlg.SendMessage(WM_COMMAND, ID_HELP);
        EXPECT_EQ(nBefore + 1, theApp.m_nHelpCalls);
        // The dialog's own commands stay with the dialog.
        dlg.SendMessage(WM_COMMAND, IDC_FIRST);
        EXPECT_EQ(nBefore + 1, theApp.m_nHelpCalls);
        dlg.EndDialog(IDOK);
    });
}
