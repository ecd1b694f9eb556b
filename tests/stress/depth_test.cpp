// The main dialog on Wine's DirectDraw at the X display depth the test was
// started at (VELMORA_XVFB_DEPTH: 24, 16, 15 or 8). At the RGB depths the
// screen shows the rings. At depth 8 the display is palettised: the pixel
// format has no channel masks, so every channel has width 0, the masked
// writer inserts nothing, and the frame keeps its fill (palette index 0,
// black) with the timing text over it; the program runs as at any depth.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assertreport.h"
#include "messagecounter.h"
#include "runguard.h"
#include "screenframe.h"
#include "observedvelmoradlg.h"
#include "stresssession.h"
#include "windowsteps.h"

namespace {

std::vector<std::string> g_asserts;

void RecordAssert(const char* condition, const char* /*file*/, int /*line*/)
{
    g_asserts.push_back(condition);
}

int DepthAsked()
{
    const char* psz = std::getenv("VELMORA_XVFB_DEPTH");
    return psz ? std::atoi(psz) : 24;
}

} // namespace

TEST(Depth, TheDialogDrawsEveryFrameAtThisDisplayDepth)
{
    CRunGuard guard(120000);
    guard.Begin("depth " + std::to_string(DepthAsked()));
    const AssertReportFn pfnBefore = SetAssertReport(&RecordAssert);
    CStressSession session;
    session.Run([&](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        HDC hdc = ::GetDC(nullptr);
        const int nBits = ::GetDeviceCaps(hdc, BITSPIXEL);
        ::ReleaseDC(nullptr, hdc);
        // Wine shows X depth 15 as 16 bits, and 24 as 32.
        const int nDepth = DepthAsked();
        EXPECT_EQ(nDepth == 15 ? 16 : nDepth == 24 ? 32 : nDepth, nBits);

        CMessageCounter counter(hWnd);
        const int nFramesBefore = dlg.Renders();
        ResizeClientAndPaint(hWnd, 240, 180);
        SendWheel(hWnd, WHEEL_DELTA);
        SendWheel(hWnd, WHEEL_DELTA);
        SendWheel(hWnd, -WHEEL_DELTA);
        SystemCommand(hWnd, SC_MINIMIZE);
        Repaint(hWnd);
        SystemCommand(hWnd, SC_RESTORE);
        ResizeClientAndPaint(hWnd, 201, 151);
        Repaint(hWnd);
        EXPECT_EQ(counter.FrameMessages(), dlg.Renders() - nFramesBefore);

        const CScreenFrame shown(dlg);
        const DDPIXELFORMAT& pf = shown.BackBufferDesc().ddpfPixelFormat;
        std::printf("depth %d: back buffer of %lu bits, flags 0x%lx, masks 0x%lx 0x%lx 0x%lx\n", nDepth,
                    pf.dwRGBBitCount, pf.dwFlags, pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask);
        if (pf.dwRBitMask && pf.dwGBitMask && pf.dwBBitMask) {
            EXPECT_EQ("", shown.WaitForRings());
        } else {
            EXPECT_EQ(8u, pf.dwRGBBitCount);
            EXPECT_EQ("", shown.WaitForFill()) << "the frame keeps its fill, with the timing text";
        }
        // Only what the lock's description lacks is reported.
        for (const std::string& condition : g_asserts)
            EXPECT_TRUE(condition == "pf.dwFlags & DDPF_RGB" && !(pf.dwFlags & DDPF_RGB)) << condition;
        SystemCommand(hWnd, SC_CLOSE);
    });
    SetAssertReport(pfnBefore);
    guard.End();
    EXPECT_TRUE(session.Boxes().empty());
    EXPECT_EQ(0, session.NewSurfaces());
}
