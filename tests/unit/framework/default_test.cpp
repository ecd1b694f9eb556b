#include <gtest/gtest.h>

#include "modaltask.h"
#include "probedlg.h"
#include "testapp.h"

namespace {

// Invalidates the part (all with none) with its background to be erased,
// and paints it now.
void RepaintErasing(HWND hWnd, const RECT* pRect)
{
    ::InvalidateRect(hWnd, pRect, TRUE);
    ::UpdateWindow(hWnd);
}

} // namespace

TEST(Default, DefaultPaintValidatesTheUpdateRegionWhereItIsCalled)
{
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        dlg.m_paints.clear();
        RepaintErasing(dlg.m_hWnd, nullptr);
        EXPECT_EQ(1u, dlg.m_paints.size());
        if (!dlg.m_paints.empty()) {
            EXPECT_TRUE(dlg.m_paints[0].bUpdatePending);
            EXPECT_FALSE(dlg.m_paints[0].bUpdatePendingAfter);
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(Default, PaintDCPaintsTheInvalidPartAndValidatesIt)
{
    CProbeDlg dlg;
    dlg.m_bPaintWithPaintDC = true;
    RunModal(dlg, [&] {
        dlg.m_paints.clear();
        const RECT rc = { 10, 20, 50, 40 };
        RepaintErasing(dlg.m_hWnd, &rc);
        EXPECT_EQ(1u, dlg.m_paints.size());
        if (!dlg.m_paints.empty()) {
            const CProbeDlg::Paint& paint = dlg.m_paints[0];
            EXPECT_NE(nullptr, paint.hDC);
            EXPECT_TRUE(::EqualRect(&rc, &paint.rcPaint));
            EXPECT_FALSE(paint.bUpdatePendingAfter);
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(Default, MessagesDispatchedInsideAHandlerLeaveItsMessageAlone)
{
    // A paint (with its erase) inside the system command handler: the
    // handler's default handling afterwards still minimises the window.
    CProbeDlg dlg;
    dlg.m_beforeSysCommand = [&](UINT /*nID*/) { RepaintErasing(dlg.m_hWnd, nullptr); };
    RunModal(dlg, [&] {
        dlg.m_paints.clear();
        dlg.m_erases.clear();
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_EQ(1u, dlg.m_paints.size());
        EXPECT_FALSE(dlg.m_erases.empty());
        EXPECT_TRUE(dlg.IsIconic());
        dlg.EndDialog(IDOK);
    });
}

TEST(Default, ModalDialogInsideAHandlerNestsInTheMainWindow)
{
    // As the About box does: opened without a parent from the main dialog's
    // system command handler, which then passes its command on.
    CProbeDlg dlg;
    theApp.m_pMainWnd = &dlg;
    HWND hMain = nullptr;
    HWND hAboutOwner = nullptr;
    BOOL bMainEnabled = TRUE;
    INT_PTR nAboutResult = 0;
    dlg.m_beforeSysCommand = [&](UINT nID) {
        if (nID != SC_CLOSE)
            return;
        CProbeDlg about(IDD_WITH_OK);
        nAboutResult = RunModal(about, [&] {
            hAboutOwner = ::GetWindow(about.m_hWnd, GW_OWNER);
            bMainEnabled = ::IsWindowEnabled(hMain);
            ::PostMessageW(about.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
        });
    };
    const INT_PTR nResult = RunModal(dlg, [&] {
        hMain = dlg.m_hWnd;
        ::PostMessageW(hMain, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    theApp.m_pMainWnd = nullptr;

    EXPECT_EQ(IDOK, nAboutResult);
    EXPECT_EQ(hMain, hAboutOwner);
    EXPECT_FALSE(bMainEnabled);
    EXPECT_EQ(IDCANCEL, nResult);
}
