// The whole frame of the main dialog on Wine's DirectDraw, beside its steps
// timed one by one in the same run, and the resize step beside one frame;
// the program's own part of the frame beside a memcpy of the frame's bytes.
// Frames, step runs and copies alternate, so that all see the same machine.
#include <windows.h>
#include <ddraw.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "clientsize.h"
#include "frametimer.h"
#include "modaltask.h"
#include "platformsuffix.h"
#include "winapp.h"

namespace {

// The dialog loads its icon through the application object.
CWinApp theApp;

const int kWarmUp = 10;
const int kFrames = 101;
const int kResizes = 21;

double Median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

double Now()
{
    LARGE_INTEGER frequency, counter;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// What the screen's opening and release cost of the platform alone: a
// DirectDraw object made, given the window, and released.
double TimeDirectDrawObject(HWND hWnd)
{
    const double t0 = Now();
    IDirectDraw7* pDirectDraw = nullptr;
    if (FAILED(::DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&pDirectDraw), IID_IDirectDraw7, nullptr)))
        return 0.0;
    pDirectDraw->SetCooperativeLevel(hWnd, DDSCL_NORMAL);
    pDirectDraw->SetCooperativeLevel(hWnd, DDSCL_NORMAL);
    pDirectDraw->Release();
    return Now() - t0;
}

// Seconds of one memcpy of the whole of `from` into `to`, which is as large.
double TimeCopy(std::vector<unsigned char>& to, const std::vector<unsigned char>& from)
{
    const double t0 = Now();
    std::memcpy(to.data(), from.data(), from.size());
    return Now() - t0;
}

struct FrameRatios {
    double frameOverSteps = 0.0;  // the whole frame over the sum of its steps
    double ownOverCopy = 0.0;     // fill, lock, rings, unlock and text over a memcpy of the frame
    double streamedOverCached = 0.0;  // the rings' step streamed over cached
};

// The ratios from the medians; both 0 when the size could not be had.
FrameRatios TimeAtSize(int cx, int cy)
{
    CObservedVelmoraDlg dlg;
    CFrameTimer timer(dlg);
    FrameRatios ratios;
    RunModal(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        ResizeClientAndPaint(hWnd, cx, cy);
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        std::printf("%dx%d", cx, cy);
        if (rc.right != cx || rc.bottom != cy) {
            std::printf(": the desktop gives only %ldx%ld\n", rc.right, rc.bottom);
            ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
            return;
        }

        for (int i = 0; i < kWarmUp; ++i)
            timer.TimeFrame();
        // The copy's buffers exist before the timing starts and have been
        // written once, as the back buffer has.
        std::vector<unsigned char> copyFrom(timer.FrameBytes(), 1), copyTo(timer.FrameBytes(), 2);
        std::vector<double> frames, owns, copies;
        std::vector<std::vector<double>> steps(CFrameTimer::kStepCount);
        std::vector<double> ringsCached, ringsStreamed;
        for (int i = 0; i < kFrames; ++i) {
            frames.push_back(timer.TimeFrame());
            double s[CFrameTimer::kStepCount];
            // The rings' step with each kind of stores, each after a
            // present as the program's own frame is.
            timer.TimeSteps(s, RingStores::kCached);
            ringsCached.push_back(s[CFrameTimer::kRings]);
            timer.TimeSteps(s, RingStores::kStreamed);
            ringsStreamed.push_back(s[CFrameTimer::kRings]);
            timer.TimeSteps(s);
            for (int k = 0; k < CFrameTimer::kStepCount; ++k)
                steps[k].push_back(s[k]);
            owns.push_back(s[CFrameTimer::kFill] + s[CFrameTimer::kLock] + s[CFrameTimer::kRings] +
                           s[CFrameTimer::kUnlock] + s[CFrameTimer::kText]);
            copies.push_back(TimeCopy(copyTo, copyFrom));
        }
        std::vector<std::vector<double>> parts(CFrameTimer::kResizePartCount);
        std::vector<double> resizes, resizeFrames, objects;
        for (int i = 0; i < kResizes; ++i) {
            double s[CFrameTimer::kResizePartCount];
            timer.TimeResize(s);
            double total = 0.0;
            for (int k = 0; k < CFrameTimer::kResizePartCount; ++k) {
                parts[k].push_back(s[k]);
                total += s[k];
            }
            resizes.push_back(total);
            resizeFrames.push_back(timer.TimeFrame());
            objects.push_back(TimeDirectDrawObject(hWnd));
        }

        const double frame = Median(frames);
        double sum = 0.0;
        std::printf(", medians in ms:\n  whole frame (UpdateFrame)  %8.3f\n", frame * 1e3);
        for (int k = 0; k < CFrameTimer::kStepCount; ++k) {
            const double m = Median(steps[k]);
            sum += m;
            std::printf("    %-22s %8.3f  %5.1f%%\n", CFrameTimer::kStepNames[k], m * 1e3, 100.0 * m / frame);
        }
        std::printf("    %-22s %8.3f\n", "sum of the steps", sum * 1e3);
        const double cached = Median(ringsCached), streamed = Median(ringsStreamed);
        std::printf("  ring pattern, cached       %8.3f\n", cached * 1e3);
        std::printf("  ring pattern, streamed     %8.3f  (the frame takes: %s)\n", streamed * 1e3,
                    timer.ChosenStores() == RingStores::kStreamed ? "streamed" : "cached");
        const double own = Median(owns), copy = Median(copies);
        std::printf("  own part (fill to text)    %8.3f\n", own * 1e3);
        std::printf("  memcpy of the frame        %8.3f  (%zu bytes)\n", copy * 1e3, copyFrom.size());
        const double resize = Median(resizes), resizeFrame = Median(resizeFrames);
        std::printf("  resize step                %8.3f  (%.1f frames)\n", resize * 1e3, resize / resizeFrame);
        for (int k = 0; k < CFrameTimer::kResizePartCount; ++k)
            std::printf("    %-22s %8.3f\n", CFrameTimer::kResizePartNames[k], Median(parts[k]) * 1e3);
        std::printf("  frame beside it            %8.3f\n", resizeFrame * 1e3);
        std::printf("  DirectDraw object alone    %8.3f  (made, given the window, released)\n",
                    Median(objects) * 1e3);
        ratios.frameOverSteps = frame / sum;
        ratios.ownOverCopy = own / copy;
        ratios.streamedOverCached = streamed / cached;
        ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
    });
    return ratios;
}

} // namespace

int main()
{
    const int sizes[][2] = {{640, 480}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    FrameRatios ratios[5];
    for (int i = 0; i < 5; ++i)
        ratios[i] = TimeAtSize(sizes[i][0], sizes[i][1]);
    if (ratios[2].frameOverSteps == 0.0)
        return 1;
    std::printf("frame/steps at 1920x1080: %.3f\n", ratios[2].frameOverSteps);
    for (int i = 0; i < 5; ++i) {
        if (ratios[i].frameOverSteps == 0.0)
            continue;
        std::printf("own/memcpy at %dx%d%s: %.2f\n", sizes[i][0], sizes[i][1], PlatformSuffix(),
                    ratios[i].ownOverCopy);
        std::printf("rings streamed/cached at %dx%d%s: %.2f\n", sizes[i][0], sizes[i][1], PlatformSuffix(),
                    ratios[i].streamedOverCached);
    }
    return 0;
}
