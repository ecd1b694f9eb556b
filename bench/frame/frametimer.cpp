/*
 * Runs the dialog's own frame and resize code between readings of the performance counter and
 * returns seconds. Whole frames go through UpdateFrame; the stepwise and plain frames share
 * RunSteps, which goes through a frame's steps and takes the work between lock and unlock as a
 * callback. TimePlainFrame writes the row that TakeFrameRow kept, so that call has to come first,
 * once a frame has been drawn.
 */
#include "frametimer.h"

#include <algorithm>
#include <cstring>

#include "frametext.h"
#include "ringpattern.h"

namespace {

double Now()
{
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

const char* const CFrameTimer::kStepNames[kStepCount] = {
    "fill", "lock", "ring pattern", "unlock", "text", "copy", "present"};
const char* const CFrameTimer::kResizePartNames[kResizePartCount] = {
    "FreeDirectDraw", "InitDirectDraw", "one frame"};

CFrameTimer::CFrameTimer(CObservedVelmoraDlg& dlg)
    : m_dlg(dlg)
{
}

double CFrameTimer::TimeFrame()
{
    const double t0 = Now();
    m_dlg.UpdateFrame();
    return Now() - t0;
}

void CFrameTimer::TimeSteps(double seconds[kStepCount], RingStores stores)
{
    RunSteps(seconds, [&] {
        RECT rc;
        m_dlg.GetClientRect(&rc);
        UseRingStores(stores);
        DrawRingPattern(m_dlg.m_Layout, rc.right, rc.bottom, static_cast<int8_t>(m_dlg.RingShift()));
        // The choice outlives the drawing, so it is put back for the frames timed later.
        UseRingStores(RingStores::kBySize);
    });
}

double CFrameTimer::TimePlainFrame(PlainStores stores)
{
    double seconds[kStepCount];
    RunSteps(seconds, [&] {
        const PixelLayout& layout = m_dlg.m_Layout;
        // The smaller of the kept row and the surface bounds the copy: an empty m_row gives width
        // 0 and nothing is written.
        const int32_t width = std::min<int32_t>(int32_t(m_row.size()), int32_t(layout.sDesc.dwWidth));
        WriteRowIntoEveryRow(layout, m_row.data(), width, int32_t(layout.sDesc.dwHeight), stores);
    });
    double total = 0.0;
    for (const double s : seconds)
        total += s;
    return total;
}

void CFrameTimer::RunSteps(double seconds[kStepCount], const std::function<void()>& pixelWork)
{
    char text[128];
    FormatFrameTime(0, text, sizeof text);
    CDDScreen& screen = m_dlg.m_Screen;
    CDDSurface* pText = m_dlg.TextSurface();

    double t[kStepCount + 1];
    t[kFill] = Now();
    screen.FillBackBuffer(0);
    t[kLock] = Now();
    const HRESULT hr = m_dlg.LockSurface();
    t[kRings] = Now();
    // After a failed lock the pixel work and the unlock are both skipped, and their times come out
    // near zero.
    if (SUCCEEDED(hr))
        pixelWork();
    t[kUnlock] = Now();
    if (SUCCEEDED(hr))
        m_dlg.UnlockSurface();
    t[kText] = Now();
    if (pText)
        pText->PrintText(nullptr, text, 0, 0, kFrameTextBackground, kFrameTextForeground);
    t[kCopy] = Now();
    if (pText)
        screen.DrawSurfaceAt(kFrameTextX, kFrameTextY, pText, nullptr);
    t[kPresent] = Now();
    screen.ShowBackBuffer();
    t[kStepCount] = Now();
    // Neighbouring steps share a reading, so together they cover the whole span from t[0] to
    // t[kStepCount] with no gap.
    for (int i = 0; i < kStepCount; ++i)
        seconds[i] = t[i + 1] - t[i];
}

bool CFrameTimer::TakeFrameRow()
{
    if (FAILED(m_dlg.LockSurface()))
        return false;
    const PixelLayout& layout = m_dlg.m_Layout;
    const uint8_t* const centre = layout.pBits + ptrdiff_t(layout.sDesc.dwHeight / 2) * layout.nPitch;
    m_row.assign(layout.sDesc.dwWidth, 0);
    // Four bytes a pixel, so the surface has to be a 32-bit one. The copy is made before the
    // unlock, while pBits may still be read.
    std::memcpy(m_row.data(), centre, 4 * m_row.size());
    m_dlg.UnlockSurface();
    return true;
}

void CFrameTimer::TimeResize(double seconds[kResizePartCount])
{
    const double t0 = Now();
    m_dlg.FreeDirectDraw();
    const double t1 = Now();
    m_dlg.InitDirectDraw();
    const double t2 = Now();
    m_dlg.UpdateFrame();
    const double t3 = Now();
    seconds[kFree] = t1 - t0;
    seconds[kInit] = t2 - t1;
    seconds[kFrame] = t3 - t2;
}

RingStores CFrameTimer::ChosenStores() const
{
    RECT rc;
    m_dlg.GetClientRect(&rc);
    return RingStoresFor(m_dlg.m_Layout, rc.right);
}

size_t CFrameTimer::FrameBytes() const
{
    const PixelLayout& layout = m_dlg.m_Layout;
    // A negative pitch would turn into a huge size_t, so it gives 0.
    return layout.nPitch > 0 ? size_t(layout.nPitch) * layout.sDesc.dwHeight : 0;
}
