/*
 * Makes a window whose traffic a test can read back from the fake's log. The window is created
 * under DefWindowProcA and only then switched to WindowProc, which writes down style changes and
 * position requests before passing each message on. The log belongs to the shared FakeDDraw
 * instance, so window entries and DirectDraw calls stand in one sequence.
 */
#include "testwindow.h"

#include <cstdio>

#include "clientsize.h"
#include "fakeddraw.h"

namespace {

const char kClassName[] = "VelmoraDDrawTestWindow";

void RegisterOnce()
{
    // A class name can be registered only once in a process, however many windows use it.
    static bool bRegistered = false;
    if (bRegistered)
        return;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    bRegistered = true;
}

} // namespace

TestWindow::TestWindow()
    : TestWindow(Options())
{
}

TestWindow::TestWindow(const Options& options)
    : m_hWnd(nullptr), m_hMenu(nullptr)
{
    RegisterOnce();
    if (options.bMenu) {
        m_hMenu = CreateMenu();
        AppendMenuA(m_hMenu, MF_STRING, 1, "&File");
    }
    // Corners become a size here: the default {100, 100, 420, 340} makes a window 320 wide and 240
    // high.
    const RECT& rc = options.rcWindow;
    m_hWnd = CreateWindowExA(options.dwExStyle, kClassName, "ddraw test", options.dwStyle,
                             rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                             nullptr, m_hMenu, GetModuleHandleA(nullptr), nullptr);
    // Only what happens to the window from now on is noted.
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
}

TestWindow::~TestWindow()
{
    // Put back first, so that messages sent by the destruction leave no entry in the log.
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    DestroyWindow(m_hWnd); // destroys the menu with it
}

LONG TestWindow::Style() const
{
    return GetWindowLongA(m_hWnd, GWL_STYLE);
}

RECT TestWindow::WindowRect() const
{
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    return rc;
}

SIZE TestWindow::ClientSize() const
{
    return ::ClientSize(m_hWnd);
}

LRESULT CALLBACK TestWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    char text[160];
    if (uMsg == WM_STYLECHANGED && wParam == static_cast<WPARAM>(GWL_STYLE)) {
        const STYLESTRUCT* pStyle = reinterpret_cast<const STYLESTRUCT*>(lParam);
        std::snprintf(text, sizeof(text), "WM_STYLECHANGED style=0x%lx", pStyle->styleNew);
        FakeDDraw::Instance().Note(text);
    } else if (uMsg == WM_WINDOWPOSCHANGING) {
        // Noted before the default handling, which may still alter the size in this structure.
        const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        std::snprintf(text, sizeof(text), "WM_WINDOWPOSCHANGING flags=0x%x after=%ld x=%d y=%d cx=%d cy=%d",
                      pPos->flags, reinterpret_cast<long>(pPos->hwndInsertAfter),
                      pPos->x, pPos->y, pPos->cx, pPos->cy);
        FakeDDraw::Instance().Note(text);
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
