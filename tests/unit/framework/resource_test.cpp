/*
 * Checks string loading, the system menu and the icons of a dialog against the test resources and
 * live windows. The two window tests hand RunModal a lambda that works on the open dialog,
 * compares the wrapper's answers with those of direct Win32 calls or messages, and calls EndDialog
 * last.
 */
#include <gtest/gtest.h>

#include "cstring.h"
#include "menu.h"
#include "modaltask.h"
#include "probedlg.h"
#include "testapp.h"

TEST(CString, LoadStringKeepsGermanText)
{
    CString str;
    EXPECT_TRUE(str.LoadString(IDS_GERMAN));
    EXPECT_STREQ(L"Inf&o \u00fcber Velmora...", str);
    EXPECT_FALSE(str.IsEmpty());

    // A missing string leaves the text empty, also after an earlier load.
    EXPECT_FALSE(str.LoadString(IDS_MISSING));
    EXPECT_TRUE(str.IsEmpty());
    EXPECT_STREQ(L"", str);
}

TEST(Wnd, SystemMenuCopyTakesAppendedItemsUntilReverted)
{
    const UINT nIDAbout = 16;
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        CMenu* pMenu = dlg.GetSystemMenu(FALSE);
        EXPECT_NE(nullptr, pMenu);
        if (pMenu) {
            HMENU hMenu = ::GetSystemMenu(dlg.m_hWnd, FALSE);
            // The old count is also the zero-based position of the first appended item: with 7
            // items before, the separator sits at 7, the text at 8, and the count becomes 9.
            const int nBefore = ::GetMenuItemCount(hMenu);
            EXPECT_TRUE(pMenu->AppendMenu(MF_SEPARATOR, 0));
            EXPECT_TRUE(pMenu->AppendMenu(MF_STRING, nIDAbout, L"Inf&o \u00fcber Velmora..."));

            EXPECT_EQ(nBefore + 2, ::GetMenuItemCount(hMenu));
            EXPECT_TRUE(::GetMenuState(hMenu, nBefore, MF_BYPOSITION) & MF_SEPARATOR);
            wchar_t text[64] = L"";
            ::GetMenuStringW(hMenu, nIDAbout, text, 64, MF_BYCOMMAND);
            EXPECT_STREQ(L"Inf&o \u00fcber Velmora...", text);
        }
        // Reverting discards the window's own menu copy, so the next lookup no longer knows the id
        // and its state is -1.
        EXPECT_EQ(nullptr, dlg.GetSystemMenu(TRUE));
        EXPECT_EQ(static_cast<UINT>(-1),
                  ::GetMenuState(::GetSystemMenu(dlg.m_hWnd, FALSE), nIDAbout, MF_BYCOMMAND));
        dlg.EndDialog(IDOK);
    });
}

TEST(Wnd, SetIconSetsTheBigAndTheSmallIcon)
{
    HICON hIcon = theApp.LoadIcon(IDI_SMALL);
    HICON hArrow = ::LoadIconA(nullptr, IDI_APPLICATION);
    CProbeDlg dlg;
    RunModal(dlg, [&] {
        dlg.SetIcon(hIcon, TRUE);
        dlg.SetIcon(hArrow, FALSE);
        EXPECT_EQ(reinterpret_cast<LRESULT>(hIcon), dlg.SendMessage(WM_GETICON, ICON_BIG));
        EXPECT_EQ(reinterpret_cast<LRESULT>(hArrow), dlg.SendMessage(WM_GETICON, ICON_SMALL));
        // The previous big icon comes back, not the small one set in between.
        EXPECT_EQ(hIcon, dlg.SetIcon(hArrow, TRUE));
        dlg.EndDialog(IDOK);
    });
}
