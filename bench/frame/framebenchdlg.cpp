#include "framebenchdlg.h"

#include "ringpattern.h"

double NowMs()
{
    static const double msPerTick = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1000.0 / double(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) * msPerTick;
}

void CFrameBenchDlg::SetClientSize(int width, int height)
{
    RECT rc = {0, 0, width, height};
    const DWORD style = static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    AdjustWindowRectEx(&rc, style, FALSE, exStyle);
    SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameBenchDlg::ClientSize(int* pWidth, int* pHeight) const
{
    RECT rc;
    GetClientRect(&rc);
    *pWidth = rc.right - rc.left;
    *pHeight = rc.bottom - rc.top;
}

double CFrameBenchDlg::TimeWholeFrame()
{
    const double t0 = NowMs();
    UpdateFrame();
    return NowMs() - t0;
}

// The same work as a frame, step by step, each timed alone.
CFrameBenchDlg::StepTimes CFrameBenchDlg::TimeSteps()
{
    int width, height;
    ClientSize(&width, &height);
    StepTimes t{};

    double t0 = NowMs();
    m_Screen.FillBackBuffer(0);
    t.fill = NowMs() - t0;

    t0 = NowMs();
    const HRESULT hr = LockSurface();
    t.lock = NowMs() - t0;

    t0 = NowMs();
    if (SUCCEEDED(hr))
        DrawRingPattern(m_Layout, width, height, m_nRingShift);
    t.rings = NowMs() - t0;

    t0 = NowMs();
    if (SUCCEEDED(hr))
        UnlockSurface();
    t.unlock = NowMs() - t0;

    char text[128];
    FormatFrameTime(0, text, sizeof text);
    t0 = NowMs();
    if (m_pTextSurface)
        m_pTextSurface->PrintText(nullptr, text, 0, 0, 0x000000, 0x00FFFF);
    t.text = NowMs() - t0;

    t0 = NowMs();
    if (m_pTextSurface)
        m_Screen.DrawSurfaceAt(20, 20, m_pTextSurface, nullptr);
    t.copy = NowMs() - t0;

    t0 = NowMs();
    m_Screen.ShowBackBuffer();
    t.present = NowMs() - t0;
    return t;
}

// What every size message does once a DirectDraw object exists.
CFrameBenchDlg::ResizeTimes CFrameBenchDlg::TimeResizeStep()
{
    ResizeTimes t{};
    double t0 = NowMs();
    FreeDirectDraw();
    t.free = NowMs() - t0;

    t0 = NowMs();
    InitDirectDraw();
    t.init = NowMs() - t0;

    t0 = NowMs();
    UpdateFrame();
    t.frame = NowMs() - t0;
    return t;
}
