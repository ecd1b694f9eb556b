/*
 * Checks that window messages reach a dialog's handlers with their packed parameters taken apart
 * correctly, and that the handlers' results go back to the sender. Each test runs a probe dialog
 * modally, clears the records it is about to read, sends a message or has the system cause one,
 * and compares what the handler recorded with what went in. EndDialog then ends the modal run.
 */
#include <gtest/gtest.h>

#include "modaltask.h"
#include "probedlg.h"

TEST(MessageCracker, SizeHandlerGetsTypeAndClientSize)
{
    struct Case {
        int nShow;
        UINT nType;
    };
    // The order matters, as each step starts from the state the last one left. The window is
    // restored before it is minimised; minimised straight from maximised, it would come back
    // maximised from the final SW_RESTORE.
    const Case cases[] = {
        { SW_MAXIMIZE, SIZE_MAXIMIZED },
        { SW_RESTORE, SIZE_RESTORED },
        { SW_MINIMIZE, SIZE_MINIMIZED },
        { SW_RESTORE, SIZE_RESTORED },
    };
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        for (const Case& c : cases) {
            dlg.m_sizes.clear();
            ::ShowWindow(dlg.m_hWnd, c.nShow);
            RECT rc;
            dlg.GetClientRect(&rc);
            EXPECT_FALSE(dlg.m_sizes.empty()) << c.nShow;
            // Skips this case alone: back() needs a record, and the later cases and EndDialog
            // still have to run.
            if (dlg.m_sizes.empty())
                continue;
            EXPECT_EQ(c.nType, dlg.m_sizes.back().nType) << c.nShow;
            EXPECT_EQ(rc.right, dlg.m_sizes.back().cx) << c.nShow;
            EXPECT_EQ(rc.bottom, dlg.m_sizes.back().cy) << c.nShow;
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageCracker, MoveHandlerGetsTheSignedClientOrigin)
{
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        dlg.m_moves.clear();
        ::SetWindowPos(dlg.m_hWnd, nullptr, -200, -150, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        POINT origin = { 0, 0 };
        ::ClientToScreen(dlg.m_hWnd, &origin);
        // Makes sure that the sign is really tested: the frame and caption put the client origin
        // below the window's top at -150, yet it must stay above 0. Read as unsigned, a y of -100
        // would arrive as 65436.
        EXPECT_LT(origin.y, 0);
        EXPECT_FALSE(dlg.m_moves.empty());
        if (!dlg.m_moves.empty()) {
            EXPECT_EQ(origin.x, dlg.m_moves.back().x);
            EXPECT_EQ(origin.y, dlg.m_moves.back().y);
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageCracker, WheelHandlerGetsKeysSignedDeltaAndPosition)
{
    struct Case {
        WORD nKeys;
        short zDelta;
        short x;
        short y;
    };
    // The delta travels in the high word of wParam, where -120 is 65416 unless read as signed;
    // likewise an x of -5 would be 65531. A delta of 0 must reach the handler too.
    const Case cases[] = {
        { MK_SHIFT, WHEEL_DELTA, 10, 20 },
        { MK_CONTROL | MK_LBUTTON, -WHEEL_DELTA, -5, 7 },
        { 0, -2 * WHEEL_DELTA, 300, -1 },
        { 0, 0, 0, 0 },
    };
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        for (const Case& c : cases) {
            dlg.m_wheels.clear();
            dlg.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(c.nKeys, c.zDelta), MAKELPARAM(c.x, c.y));
            EXPECT_EQ(1u, dlg.m_wheels.size()) << c.zDelta;
            if (dlg.m_wheels.empty())
                continue;
            const CProbeDlg::Wheel& wheel = dlg.m_wheels.back();
            EXPECT_EQ(c.nKeys, wheel.nFlags) << c.zDelta;
            EXPECT_EQ(c.zDelta, wheel.zDelta);
            EXPECT_EQ(c.x, wheel.pt.x) << c.zDelta;
            EXPECT_EQ(c.y, wheel.pt.y) << c.zDelta;
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageCracker, SysCommandHandlerGetsTheWholeIdAndLParam)
{
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        dlg.m_sysCommands.clear();
        // An application's own command with the low bits set, which the
        // platform's default handling ignores.
        dlg.SendMessage(WM_SYSCOMMAND, 0x13, 0x00070005);
        EXPECT_EQ(1u, dlg.m_sysCommands.size());
        if (!dlg.m_sysCommands.empty()) {
            // Masked with 0xFFF0, as is usual for system commands, the id would be 0x10.
            EXPECT_EQ(0x13u, dlg.m_sysCommands.back().nID);
            EXPECT_EQ(0x00070005, dlg.m_sysCommands.back().lParam);
        }
        dlg.EndDialog(IDOK);
    });
}

// The keyboard's request, (-1, -1), stays apart from any point on the screen.
TEST(MessageCracker, ContextMenuHandlerGetsTheWindowAndTheSignedPoint)
{
    // The last point mixes signs: -40 and 7 pack into 0x0007FFD8, so each half must be
    // sign-extended by itself.
    const POINT points[] = { { 300, 200 }, { -1, -1 }, { -40, 7 } };
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        for (const POINT& pt : points) {
            dlg.m_contextMenus.clear();
            dlg.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dlg.m_hWnd), MAKELPARAM(pt.x, pt.y));
            ASSERT_EQ(1u, dlg.m_contextMenus.size()) << pt.x << "," << pt.y;
            EXPECT_EQ(dlg.m_hWnd, dlg.m_contextMenus.back().hWnd);
            EXPECT_EQ(pt.x, dlg.m_contextMenus.back().pos.x);
            EXPECT_EQ(pt.y, dlg.m_contextMenus.back().pos.y);
        }
        dlg.EndDialog(IDOK);
    });
}

TEST(MessageCracker, HandlerResultsReachTheSender)
{
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        HDC hDC = ::GetDC(dlg.m_hWnd);
        // Both values are tried, since a fixed answer in place of the handler's own would match
        // one of them.
        for (BOOL bResult : { FALSE, TRUE }) {
            dlg.m_erases.clear();
            dlg.m_bEraseResult = bResult;
            EXPECT_EQ(bResult, dlg.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC)));
            EXPECT_EQ(std::vector<HDC>{ hDC }, dlg.m_erases);

            dlg.m_bWheelResult = bResult;
            EXPECT_EQ(bResult, dlg.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)));
        }
        ::ReleaseDC(dlg.m_hWnd, hDC);

        // Here the result is a handle, which must come back whole and not as a mere TRUE. The
        // system's arrow is a shared cursor, so nothing destroys it afterwards.
        dlg.m_hDragIcon = ::LoadCursorA(nullptr, IDC_ARROW);
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.m_hDragIcon), dlg.SendMessage(WM_QUERYDRAGICON));
        dlg.EndDialog(IDOK);
    });
}
