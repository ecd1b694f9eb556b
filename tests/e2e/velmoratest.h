#pragma once
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "framefacts.h"
#include "userinput.h"
#include "velmoraprocess.h"
#include "waituntil.h"
#include "windowinfo.h"

// Waits until the window is as wanted; empty once it is, otherwise where it
// is and in what state.
inline std::string WaitForWindowState(HWND hWnd, const std::string& what, const std::function<bool()>& wanted)
{
    return WaitUntil(what, wanted, [hWnd] { return WindowState(hWnd); });
}

inline BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

inline std::vector<HWND> Children(HWND hWnd)
{
    std::vector<HWND> children;
    ::EnumChildWindows(hWnd, &CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

// Each test runs a Velmora.exe of its own, in front, with the pointer over
// its client area, and drives it from outside.
class VelmoraTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ("", velmora.Start());
        hMain = velmora.MainWindow();
        ASSERT_EQ("", velmora.BringToFront());
    }

    // Waits for the About box over the main window, modal to it, with its
    // icon, texts and button, and closes it with the key; the main window
    // then takes input again and shows its frame.
    void CheckTheAboutBoxAndCloseIt(WORD vkClose)
    {
        const HWND hAbout = velmora.WaitForWindow(L"Info \u00fcber Velmora", L"#32770");
        ASSERT_TRUE(hAbout) << "no About box; " << velmora.Windows();

        std::vector<std::wstring> texts;
        int nIcons = 0;
        for (HWND hChild : Children(hAbout)) {
            if (ClassName(hChild) == L"Static" && (::GetWindowLongW(hChild, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                ++nIcons;
            else
                texts.push_back(WindowText(hChild));
        }
        EXPECT_EQ(1, nIcons);
        EXPECT_THAT(texts, testing::ElementsAre(L"Velmora Version 1.0", L"Copyright (C) 2026 Velmora-Team", L"OK"));
        const HWND hOk = ::GetDlgItem(hAbout, IDOK);
        EXPECT_EQ(L"Button", ClassName(hOk));
        EXPECT_EQ(BS_DEFPUSHBUTTON, ::GetWindowLongW(hOk, GWL_STYLE) & BS_TYPEMASK);
        // Modal: the main window takes no input while the box is open.
        EXPECT_EQ(hMain, ::GetWindow(hAbout, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(hMain));

        ASSERT_EQ("", WaitForKeyboardFocus(hAbout));
        PressKey(vkClose);
        ASSERT_EQ("", WaitForWindowState(hAbout, "the About box closed", [&] { return !::IsWindow(hAbout); }));
        EXPECT_TRUE(::IsWindowEnabled(hMain));
        EXPECT_EQ("", velmora.WaitForFrame(kStartShift));
    }

    VelmoraProcess velmora;
    HWND hMain = nullptr;
};
