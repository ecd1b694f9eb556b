/*
 * Measures the dialog's drawing from a derived class that calls its frame and set-up methods
 * between clock readings. UpdateFrame is timed whole, its steps are repeated by hand and timed
 * singly, and the resize sequence is timed in three parts. The frame size comes from m_Layout,
 * which describes nothing until a surface has been locked.
 */
#include "framebenchdlg.h"

#include "ringpattern.h"

namespace {

double Now()
{
    // Asked once, on the first call, as the counter's frequency stays fixed while the system runs.
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

} // namespace

const char* const CFrameBenchDlg::kStepNames[kStepCount] = {
    "fill", "lock", "ring pattern", "unlock", "text", "copy", "present"};
const char* const CFrameBenchDlg::kResizePartNames[kResizePartCount] = {
    "FreeDirectDraw", "InitDirectDraw", "one frame"};

CFrameBenchDlg::CFrameBenchDlg()
{
    // The zero pitch is what makes FrameBytes return 0 before a lock.
    m_Layout.nPitch = 0;
    m_Layout.sDesc.dwHeight = 0;
}

double CFrameBenchDlg::TimeFrame()
{
    const double t0 = Now();
    UpdateFrame();
    return Now() - t0;
}

void CFrameBenchDlg::TimeSteps(double seconds[kStepCount])
{
    RECT rc;
    GetClientRect(&rc);
    char text[128];
    FormatFrameTime(0, text, sizeof text);

    double t[kStepCount + 1];
    // Each t[k] is read just before step k, so that step lasts t[k + 1] - t[k]; eight readings
    // give seven durations.
    t[kFill] = Now();
    m_Screen.FillBackBuffer(0);
    t[kLock] = Now();
    const HRESULT hr = LockSurface();
    t[kRings] = Now();
    // After a failed lock neither rings nor unlock run, and their entries hold little but clock
    // overhead.
    if (SUCCEEDED(hr))
        DrawRingPattern(m_Layout, rc.right, rc.bottom, m_nRingShift);
    t[kUnlock] = Now();
    if (SUCCEEDED(hr))
        UnlockSurface();
    t[kText] = Now();
    if (m_pTextSurface)
        m_pTextSurface->PrintText(nullptr, text, 0, 0, kFrameTextBackground, kFrameTextForeground);
    t[kCopy] = Now();
    if (m_pTextSurface)
        m_Screen.DrawSurfaceAt(kFrameTextX, kFrameTextY, m_pTextSurface, nullptr);
    t[kPresent] = Now();
    m_Screen.ShowBackBuffer();
    t[kStepCount] = Now();
    for (int i = 0; i < kStepCount; ++i)
        seconds[i] = t[i + 1] - t[i];
}

void CFrameBenchDlg::TimeResize(double seconds[kResizePartCount])
{
    const double t0 = Now();
    FreeDirectDraw();
    const double t1 = Now();
    InitDirectDraw();
    const double t2 = Now();
    UpdateFrame();
    const double t3 = Now();
    seconds[kFree] = t1 - t0;
    seconds[kInit] = t2 - t1;
    seconds[kFrame] = t3 - t2;
}

size_t CFrameBenchDlg::FrameBytes() const
{
    return m_Layout.nPitch > 0 ? size_t(m_Layout.nPitch) * m_Layout.sDesc.dwHeight : 0;
}
