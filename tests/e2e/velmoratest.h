#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framefacts.h"
#include "velmoraprocess.h"
#include "waituntil.h"
#include "windowinfo.h"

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

    VelmoraProcess velmora;
    HWND hMain = nullptr;
};

// Waits until the window is as wanted; empty once it is, otherwise where it
// is and in what state.
inline std::string WaitForWindowState(HWND hWnd, const std::string& what, const std::function<bool()>& wanted)
{
    return WaitUntil(what, wanted, [hWnd] { return WindowState(hWnd); });
}
