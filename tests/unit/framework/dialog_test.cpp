#include <gtest/gtest.h>

#include <vector>

#include "modaltask.h"
#include "probedlg.h"

TEST(Dialog, ModalRunEndsOnEnterEscapeAndClose)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        INT_PTR nResult;
        std::vector<BOOL> exchanges;  // into the controls at the start; out of them on OK
    };
    const Case cases[] = {
        { "Enter", WM_KEYDOWN, VK_RETURN, IDOK, { FALSE, TRUE } },
        { "Escape", WM_KEYDOWN, VK_ESCAPE, IDCANCEL, { FALSE } },
        { "close command", WM_SYSCOMMAND, SC_CLOSE, IDCANCEL, { FALSE } },
        { "close message", WM_CLOSE, 0, IDCANCEL, { FALSE } },
    };
    for (UINT nIDTemplate : { IDD_PROBE, IDD_WITH_OK }) {
        for (const Case& c : cases) {
            CProbeDlg dlg(nIDTemplate);
            const INT_PTR nResult = RunModal(dlg, [&] {
                ::PostMessageW(dlg.m_hWnd, c.message, c.wParam, 0);
            });
            EXPECT_EQ(c.nResult, nResult) << c.what << " in " << nIDTemplate;
            EXPECT_EQ(c.exchanges, dlg.m_exchanges) << c.what << " in " << nIDTemplate;
            EXPECT_EQ(1, dlg.m_nDestroys) << c.what << " in " << nIDTemplate;
            // Unbound once its window is gone.
            EXPECT_EQ(nullptr, dlg.GetSafeHwnd()) << c.what << " in " << nIDTemplate;
        }
    }
}

TEST(Dialog, CloseBoxEndsTheModalRun)
{
    CProbeDlg dlg;
    const INT_PTR nResult = RunModal(dlg, [&] {
        // Find the close box on the caption through the window's own hit test,
        // then press and release the left button there.
        RECT rcWindow;
        ::GetWindowRect(dlg.m_hWnd, &rcWindow);
        POINT pt = { 0, 0 };
        const int yCaption = rcWindow.top + ::GetSystemMetrics(SM_CYFRAME) +
                             ::GetSystemMetrics(SM_CYCAPTION) / 2;
        for (int x = rcWindow.right - 1; x > rcWindow.left; --x) {
            if (dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, yCaption)) == HTCLOSE) {
                pt = { x - 2, yCaption };
                break;
            }
        }
        EXPECT_NE(0, pt.x);
        ::PostMessageW(dlg.m_hWnd, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(pt.x, pt.y));
        POINT ptClient = pt;
        ::ScreenToClient(dlg.m_hWnd, &ptClient);
        ::PostMessageW(dlg.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ASSERT_FALSE(dlg.m_sysCommands.empty());
    EXPECT_EQ(static_cast<UINT>(SC_CLOSE), dlg.m_sysCommands.back().nID & 0xFFF0);
}

TEST(Dialog, DoModalReturnsTheValueTheDialogEndedWith)
{
    CProbeDlg dlg;
    EXPECT_EQ(42, RunModal(dlg, [&] { dlg.EndDialog(42); }));

    CProbeDlg missing(IDD_MISSING);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_TRUE(missing.m_exchanges.empty());
}

// Any process can send WM_INITDIALOG to a running dialog; only the one of the
// dialog manager initialises it, once for each run.
TEST(Dialog, InitialisesOncePerRunWhateverIsSentToIt)
{
    CProbeDlg dlg;
    for (int run = 0; run < 2; ++run) {
        dlg.m_exchanges.clear();
        RunModal(dlg, [&] {
            EXPECT_EQ(FALSE, dlg.SendMessage(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&dlg)));
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(std::vector<BOOL>{FALSE}, dlg.m_exchanges) << "run " << run;
    }
}

// A WM_INITDIALOG that arrives while the initialisation runs (sent from the
// loop of a message box it shows, say) does not initialise the dialog again.
TEST(Dialog, AWmInitDialogDuringTheInitialisationDoesNotInitialiseAgain)
{
    CProbeDlg dlg;
    int nNested = 0;
    dlg.m_onExchange = [&] {
        if (nNested++ == 0) {
            EXPECT_EQ(FALSE, dlg.SendMessage(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&dlg)));
        }
    };
    RunModal(dlg, [&] { dlg.EndDialog(IDCANCEL); });
    EXPECT_EQ(std::vector<BOOL>{FALSE}, dlg.m_exchanges);
}
