// Times the main dialog's whole frame on Wine's DirectDraw beside each of its
// steps, and one resize step beside one frame, at 640x480 and 1920x1080.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framebenchdlg.h"
#include "modaltask.h"
#include "winapp.h"

namespace {

// The dialog loads its icon through the application object.
CWinApp benchApp;

const int kRuns = 21;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Size {
    int width, height;
};

// Returns false when the window could not get the client size asked for.
bool Measure(CFrameBenchDlg& dlg, Size size)
{
    dlg.SetClientSize(size.width, size.height);
    int width, height;
    dlg.ClientSize(&width, &height);
    if (width != size.width || height != size.height) {
        std::printf("%dx%d: the window's client area is only %dx%d; skipped\n",
                    size.width, size.height, width, height);
        return false;
    }

    for (int i = 0; i < 3; ++i)
        dlg.TimeWholeFrame();

    std::vector<double> frame, fill, lock, rings, unlock, text, copy, present;
    for (int i = 0; i < kRuns; ++i) {
        frame.push_back(dlg.TimeWholeFrame());
        const CFrameBenchDlg::StepTimes t = dlg.TimeSteps();
        fill.push_back(t.fill);
        lock.push_back(t.lock);
        rings.push_back(t.rings);
        unlock.push_back(t.unlock);
        text.push_back(t.text);
        copy.push_back(t.copy);
        present.push_back(t.present);
    }
    std::vector<double> resize, resizeFree, resizeInit, resizeFrame, frameBesideResize;
    for (int i = 0; i < 7; ++i) {
        const CFrameBenchDlg::ResizeTimes t = dlg.TimeResizeStep();
        resize.push_back(t.Sum());
        resizeFree.push_back(t.free);
        resizeInit.push_back(t.init);
        resizeFrame.push_back(t.frame);
        frameBesideResize.push_back(dlg.TimeWholeFrame());
    }

    const double steps = Median(fill) + Median(lock) + Median(rings) + Median(unlock) +
                         Median(text) + Median(copy) + Median(present);
    std::printf("frame at %dx%d (median of %d, ms): whole %.3f\n", width, height, kRuns, Median(frame));
    std::printf("  fill %.3f  lock %.3f  rings %.3f  unlock %.3f  text %.3f  copy %.3f  present %.3f  (sum %.3f)\n",
                Median(fill), Median(lock), Median(rings), Median(unlock), Median(text),
                Median(copy), Median(present), steps);
    std::printf("frame/steps at %dx%d: %.2f\n", width, height, Median(frame) / steps);
    std::printf("resize step at %dx%d: %.3f ms (free %.3f, init %.3f, frame %.3f) beside one frame %.3f ms: %.2fx\n",
                width, height, Median(resize), Median(resizeFree), Median(resizeInit),
                Median(resizeFrame), Median(frameBesideResize),
                Median(resize) / Median(frameBesideResize));
    return true;
}

} // namespace

int main()
{
    CFrameBenchDlg dlg;
    bool measured = true;
    RunModal(dlg, [&] {
        measured = Measure(dlg, {640, 480}) && measured;
        measured = Measure(dlg, {1920, 1080}) && measured;
        PostMessageW(dlg.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    return measured ? 0 : 1;
}
