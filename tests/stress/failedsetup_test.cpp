// A failed set-up on Wine's DirectDraw, the failure injected into the
// program's own calls: the window must come back at the next size change,
// and a screen whose opening failed must put nothing on the screen.
#include <gtest/gtest.h>

#include <ddraw.h>

#include <functional>
#include <string>
#include <vector>

#include "clientsize.h"
#include "importpatch.h"
#include "messageboxwatcher.h"
#include "messagepump.h"
#include "modaltask.h"
#include "runguard.h"
#include "screenframe.h"
#include "screenpicture.h"
#include "observedvelmoradlg.h"
#include "surfacecount.h"
#include "waituntil.h"
#include "windowsteps.h"

namespace {

const wchar_t kInitFailed[] = L"Failed initializing DirectDraw";

typedef HRESULT(WINAPI* DirectDrawCreateExFn)(GUID*, void**, REFIID, IUnknown*);
typedef HRESULT(WINAPI* CreateClipperFn)(IDirectDraw7*, DWORD, IDirectDrawClipper**, IUnknown*);

const void* g_pOriginalCreate = nullptr;
int g_nCreateFailures = 0;     // DirectDrawCreateEx calls still to fail
bool g_bClipperFails = false;  // every CreateClipper fails while set
void** g_ppClipperSlot = nullptr;
CreateClipperFn g_pOriginalClipper = nullptr;

HRESULT WINAPI FailingCreateClipper(IDirectDraw7* pThis, DWORD dwFlags, IDirectDrawClipper** ppClipper,
                                    IUnknown* pOuter)
{
    if (g_bClipperFails)
        return DDERR_GENERIC;
    return g_pOriginalClipper(pThis, dwFlags, ppClipper, pOuter);
}

void WriteSlot(void** ppSlot, const void* pValue)
{
    DWORD dwOld = 0;
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), PAGE_READWRITE, &dwOld);
    *ppSlot = const_cast<void*>(pValue);
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), dwOld, &dwOld);
}

// The program's DirectDrawCreateEx: fails as scripted, and routes the
// object's CreateClipper (the fifth entry of its table) through the stand-in.
HRESULT WINAPI ScriptedDirectDrawCreateEx(GUID* pGuid, void** ppDD, REFIID iid, IUnknown* pOuter)
{
    if (g_nCreateFailures > 0) {
        --g_nCreateFailures;
        *ppDD = nullptr;
        return DDERR_GENERIC;
    }
    const HRESULT hr = reinterpret_cast<DirectDrawCreateExFn>(g_pOriginalCreate)(pGuid, ppDD, iid, pOuter);
    if (SUCCEEDED(hr) && !g_ppClipperSlot) {
        g_ppClipperSlot = *static_cast<void***>(*ppDD) + 4;
        g_pOriginalClipper = reinterpret_cast<CreateClipperFn>(*g_ppClipperSlot);
        WriteSlot(g_ppClipperSlot, reinterpret_cast<const void*>(&FailingCreateClipper));
    }
    return hr;
}

class FailedSetUpOnWine : public ::testing::Test {
protected:
    FailedSetUpOnWine()
        : m_patch("ddraw.dll", "DirectDrawCreateEx", reinterpret_cast<const void*>(&ScriptedDirectDrawCreateEx))
    {
        g_pOriginalCreate = m_patch.Original();
        g_nCreateFailures = 0;
        g_bClipperFails = false;
    }

    ~FailedSetUpOnWine() override
    {
        if (g_ppClipperSlot)
            WriteSlot(g_ppClipperSlot, reinterpret_cast<const void*>(g_pOriginalClipper));
        g_ppClipperSlot = nullptr;
    }

    // Runs the dialog with the steps and closes it; returns the boxes' texts.
    std::vector<std::wstring> Run(const std::function<void(CObservedVelmoraDlg&)>& steps)
    {
        CRunGuard guard(60000);
        guard.Begin(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const int nSurfacesBefore = LiveDDSurfaces();
        std::vector<std::wstring> boxes;
        {
            CMessageBoxWatcher watcher;
            CObservedVelmoraDlg dlg;
            RunModal(dlg, [&] {
                steps(dlg);
                SystemCommand(dlg.GetSafeHwnd(), SC_CLOSE);
            });
            for (const CMessageBoxWatcher::Box& box : watcher.Seen())
                boxes.push_back(box.text);
        }
        guard.End();
        EXPECT_EQ(nSurfacesBefore, LiveDDSurfaces());
        return boxes;
    }

    CImportPatch m_patch;
};

// One failure of DirectDrawCreateEx at the start leaves the window blank only
// until the next size change, which sets up anew and shows the rings.
TEST_F(FailedSetUpOnWine, AfterTheDirectDrawObjectFailedAtTheStartTheNextSizeChangeShowsTheRings)
{
    ASSERT_TRUE(m_patch.IsApplied());
    g_nCreateFailures = 1;
    const std::vector<std::wstring> boxes = Run([](CObservedVelmoraDlg& dlg) {
        ASSERT_FALSE(dlg.m_Screen.IsOpen());
        ResizeClientAndPaint(dlg.GetSafeHwnd(), 203, 151);
        EXPECT_TRUE(dlg.m_Screen.IsOpen());
        EXPECT_EQ("", CScreenFrame(dlg).WaitForRings());
    });
    EXPECT_EQ(std::vector<std::wstring>{kInitFailed}, boxes);
}

// A re-opening whose clipper cannot be made holds a primary surface without
// one: a window in front of the dialog must keep its own pixels through the
// resize and the repaint that follow.
TEST_F(FailedSetUpOnWine, AReopeningWithoutAClipperPutsNothingOnTheScreen)
{
    ASSERT_TRUE(m_patch.IsApplied());
    const COLORREF kFront = RGB(200, 40, 160);
    const COLORREF kMark = RGB(40, 200, 220);
    const std::vector<std::wstring> boxes = Run([&](CObservedVelmoraDlg& dlg) {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClientAndPaint(hWnd, 240, 180);
        ASSERT_EQ("", CScreenFrame(dlg).WaitForRings());
        ASSERT_NE(nullptr, g_ppClipperSlot);

        // A window of another colour over the middle of the client area.
        RECT client = ClientOnScreen(hWnd);
        HBRUSH hBrush = ::CreateSolidBrush(kFront);
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hbrBackground = hBrush;
        wc.lpszClassName = L"VelmoraFrontWindow";
        ::RegisterClassW(&wc);
        const RECT front = {client.left + 40, client.top + 30, client.left + 160, client.top + 120};
        HWND hFront = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                        front.left, front.top, front.right - front.left, front.bottom - front.top,
                                        nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(nullptr, hFront);
        ::UpdateWindow(hFront);

        g_bClipperFails = true;
        ResizeClientAndPaint(hWnd, 250, 190);
        Repaint(hWnd);
        EXPECT_FALSE(dlg.m_Screen.IsOpen());

        // A mark painted into the dialog's client area after the repaint
        // reaches the screen only after whatever the repaint put there: once
        // the screen shows it, the front window must still show its own
        // pixels, each channel within a step of a 5-6-5 display's.
        const RECT mark = {200, 140, 240, 180};
        const RECT markOnScreen = {client.left + mark.left, client.top + mark.top, client.left + mark.right,
                                   client.top + mark.bottom};
        const RECT markAll = {0, 0, mark.right - mark.left, mark.bottom - mark.top};
        HDC hdc = ::GetDC(hWnd);
        HBRUSH hMark = ::CreateSolidBrush(kMark);
        ::FillRect(hdc, &mark, hMark);
        ::DeleteObject(hMark);
        ::ReleaseDC(hWnd, hdc);
        ASSERT_EQ("", WaitUntil("the mark on the screen", [&] {
            PumpMessages(20);
            return ScreenPicture(markOnScreen, Rgb888Format()).Count(markAll, kMark, 8) == markAll.right * markAll.bottom;
        }, [] { return std::string("other pixels"); }));
        const RECT all = {0, 0, front.right - front.left, front.bottom - front.top};
        EXPECT_EQ(all.right * all.bottom, ScreenPicture(front, Rgb888Format()).Count(all, kFront, 8))
            << "the front window was painted over";

        g_bClipperFails = false;
        ::DestroyWindow(hFront);
        ::UnregisterClassW(wc.lpszClassName, wc.hInstance);
        ::DeleteObject(hBrush);
        ResizeClientAndPaint(hWnd, 203, 151);
        EXPECT_EQ("", CScreenFrame(dlg).WaitForRings());
    });
    EXPECT_EQ(std::vector<std::wstring>{kInitFailed}, boxes);
}

} // namespace
