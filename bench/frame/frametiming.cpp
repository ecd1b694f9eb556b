// The whole frame of the main dialog on Wine's DirectDraw, fill to present,
// in steady blocks of one kind each: as the program takes it, with each kind
// of the rings' stores named, and with the rings' step replaced by a plain
// write of the frame's bytes, the yardstick. A frame right after one of
// another kind inherits that one's cache, so the first frames of a block are
// not counted; the blocks take turns, round after round, so that all see
// the same machine. Then the resize step beside one frame.
#include <windows.h>
#include <ddraw.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "clientsize.h"
#include "frametimer.h"
#include "modaltask.h"
#include "platformsuffix.h"
#include "ringpattern.h"
#include "ringstorechoice.h"
#include "systemcache.h"
#include "winapp.h"

namespace {

// The dialog loads its icon through the application object.
CWinApp theApp;

// The program's own first frames at a size, its trial of the stores among them.
const int kFirstFrames = 20;
const int kRounds = 11;
const int kBlockWarmUp = 3;
const int kBlockFrames = 10;
const int kResizes = 21;

// The kinds of frame that the blocks time.
enum Kind { kTaken, kCached, kStreamed, kPlainOrdinary, kPlainNonTemporal, kKindCount };
const char* const kKindNames[kKindCount] = {"as the program takes it", "rings cached", "rings streamed",
                                            "plain, ordinary stores", "plain, non-temporal stores"};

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

const char* StoresName(RingStores stores)
{
    return stores == RingStores::kStreamed ? "streamed" : "cached";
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

struct SizeResult {
    bool had = false;               // the desktop gave the size
    double frame[kKindCount] = {};  // medians, seconds
    double rings[2] = {};           // the rings' step, cached and streamed
    double stepsSum = 0.0;          // the steps of the kind taken, each's median, summed
    RingStores taken = RingStores::kCached;
    RingStores bySizeAlone = RingStores::kCached;  // one threshold at a quarter of the cache
};

// Whole frames of one kind; the first of the block not counted.
void TimeBlock(CFrameTimer& timer, Kind kind, std::vector<double>& samples, int takenCounts[2])
{
    for (int i = 0; i < kBlockWarmUp + kBlockFrames; ++i) {
        double seconds = 0.0;
        if (kind == kPlainOrdinary || kind == kPlainNonTemporal) {
            seconds = timer.TimePlainFrame(kind == kPlainOrdinary ? PlainStores::kOrdinary : PlainStores::kNonTemporal);
        } else {
            if (kind == kTaken && i >= kBlockWarmUp)
                ++takenCounts[timer.ChosenStores() == RingStores::kStreamed ? 1 : 0];
            UseRingStores(kind == kCached ? RingStores::kCached : kind == kStreamed ? RingStores::kStreamed
                                                                                     : RingStores::kBySize);
            seconds = timer.TimeFrame();
            UseRingStores(RingStores::kBySize);
        }
        if (i >= kBlockWarmUp)
            samples.push_back(seconds);
    }
}

// The frame's steps one by one with the rings' stores named.
void TimeStepBlock(CFrameTimer& timer, RingStores stores, std::vector<std::vector<double>>& steps)
{
    for (int i = 0; i < kBlockWarmUp + kBlockFrames; ++i) {
        double s[CFrameTimer::kStepCount];
        timer.TimeSteps(s, stores);
        if (i < kBlockWarmUp)
            continue;
        for (int k = 0; k < CFrameTimer::kStepCount; ++k)
            steps[k].push_back(s[k]);
    }
}

SizeResult TimeAtSize(int cx, int cy)
{
    CObservedVelmoraDlg dlg;
    CFrameTimer timer(dlg);
    SizeResult result;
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

        // As the program draws them at a new size, its trial among them.
        std::vector<double> first;
        for (int i = 0; i < kFirstFrames; ++i)
            first.push_back(timer.TimeFrame());
        const RingStores afterTrial = timer.ChosenStores();
        if (!timer.TakeFrameRow()) {
            std::printf(": the back buffer cannot be locked\n");
            ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
            return;
        }

        std::vector<double> frames[kKindCount];
        std::vector<std::vector<double>> steps[2] = {std::vector<std::vector<double>>(CFrameTimer::kStepCount),
                                                     std::vector<std::vector<double>>(CFrameTimer::kStepCount)};
        int takenCounts[2] = {0, 0};
        // The blocks of a round: each kind of frame, then the steps with
        // each kind of the rings' stores. Each round starts one block later,
        // so that no kind always follows the same one.
        const int blocks = kKindCount + 2;
        for (int round = 0; round < kRounds; ++round) {
            for (int b = 0; b < blocks; ++b) {
                const int block = (round + b) % blocks;
                if (block < kKindCount)
                    TimeBlock(timer, Kind(block), frames[block], takenCounts);
                else
                    TimeStepBlock(timer, block == kKindCount ? RingStores::kCached : RingStores::kStreamed,
                                  steps[block - kKindCount]);
            }
        }
        for (int k = 0; k < kKindCount; ++k)
            result.frame[k] = Median(frames[k]);
        result.taken = takenCounts[1] > takenCounts[0] ? RingStores::kStreamed : RingStores::kCached;
        const uint64_t frameBytes = timer.FrameBytes();
        result.bySizeAlone =
            frameBytes > LargestCachedFrameBytes(RingCacheBytes()) ? RingStores::kStreamed : RingStores::kCached;

        std::printf(" (%llu bytes; cache %llu bytes), the program's first %d frames %.3f ms, then it takes %s;\n"
                    "  medians of %d blocks of %d frames in ms:\n",
                    (unsigned long long)frameBytes, (unsigned long long)RingCacheBytes(), kFirstFrames,
                    Median(first) * 1e3, StoresName(afterTrial), kRounds, kBlockFrames);
        std::printf("  frame %-28s %8.3f  (took streamed in %d of %d)\n", kKindNames[kTaken],
                    result.frame[kTaken] * 1e3, takenCounts[1], takenCounts[0] + takenCounts[1]);
        for (int k = kCached; k < kKindCount; ++k)
            std::printf("  frame %-28s %8.3f\n", kKindNames[k], result.frame[k] * 1e3);
        std::printf("  a threshold at a quarter of the cache alone would take: %s\n", StoresName(result.bySizeAlone));
        for (int s = 0; s < 2; ++s) {
            std::printf("  steps, rings %s:", s ? "streamed" : "cached");
            double sum = 0.0;
            for (int k = 0; k < CFrameTimer::kStepCount; ++k) {
                const double m = Median(steps[s][k]);
                sum += m;
                std::printf("  %s %.3f", CFrameTimer::kStepNames[k], m * 1e3);
            }
            std::printf("  (sum %.3f)\n", sum * 1e3);
            result.rings[s] = Median(steps[s][CFrameTimer::kRings]);
            if ((s == 1) == (result.taken == RingStores::kStreamed))
                result.stepsSum = sum;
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
        const double resize = Median(resizes), resizeFrame = Median(resizeFrames);
        std::printf("  resize step                %8.3f  (%.1f frames)\n", resize * 1e3, resize / resizeFrame);
        for (int k = 0; k < CFrameTimer::kResizePartCount; ++k)
            std::printf("    %-22s %8.3f\n", CFrameTimer::kResizePartNames[k], Median(parts[k]) * 1e3);
        std::printf("  frame beside it            %8.3f\n", resizeFrame * 1e3);
        std::printf("  DirectDraw object alone    %8.3f  (made, given the window, released)\n",
                    Median(objects) * 1e3);
        result.had = true;
        ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
    });
    return result;
}

} // namespace

int main()
{
    // As the program does: the cache that the system describes.
    SetRingCacheBytes(SystemCacheBytes());
    const int sizes[][2] = {{640, 480},   {1280, 720},  {1600, 900}, {1920, 1080},
                            {1920, 1200}, {2560, 1440}, {3840, 2160}};
    const int count = int(sizeof sizes / sizeof sizes[0]);
    SizeResult results[sizeof sizes / sizeof sizes[0]];
    for (int i = 0; i < count; ++i)
        results[i] = TimeAtSize(sizes[i][0], sizes[i][1]);
    if (!results[3].had)
        return 1;
    std::printf("frame/steps at 1920x1080: %.3f\n", results[3].frame[kTaken] / results[3].stepsSum);
    for (int i = 0; i < count; ++i) {
        const SizeResult& r = results[i];
        if (!r.had)
            continue;
        const char* where = PlatformSuffix();
        const double plain = std::min(r.frame[kPlainOrdinary], r.frame[kPlainNonTemporal]);
        const double bySizeAlone = r.frame[r.bySizeAlone == RingStores::kStreamed ? kStreamed : kCached];
        std::printf("frame streamed/cached at %dx%d%s: %.2f (takes: %s)\n", sizes[i][0], sizes[i][1], where,
                    r.frame[kStreamed] / r.frame[kCached], StoresName(r.taken));
        std::printf("rings streamed/cached at %dx%d%s: %.2f\n", sizes[i][0], sizes[i][1], where, r.rings[1] / r.rings[0]);
        std::printf("frame/plain at %dx%d%s: %.2f\n", sizes[i][0], sizes[i][1], where, r.frame[kTaken] / plain);
        std::printf("frame taken/by size alone at %dx%d%s: %.2f\n", sizes[i][0], sizes[i][1], where,
                    r.frame[kTaken] / bySizeAlone);
    }
    return 0;
}
