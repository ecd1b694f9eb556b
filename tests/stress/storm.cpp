/*
 * Runs the dialog modally and, inside its loop, alternates the caller's step with a repaint while
 * collecting figures in an Outcome. Nothing is judged here: counts, baselines and faults go back
 * to the caller. The closing figures are taken before SC_CLOSE, while the dialog still stands as
 * the last step left it.
 */
#include "storm.h"

#include <psapi.h>

#include <algorithm>

#include "guiobjects.h"
#include "messageboxwatcher.h"
#include "messagecounter.h"
#include "modaltask.h"
#include "screenframe.h"
#include "observedvelmoradlg.h"
#include "windowsteps.h"

namespace {

// The process's committed private memory (Wine leaves PrivateUsage at 0).
SIZE_T CommittedMemory()
{
    // Zeroed so that a failed query yields 0, which the callers' check for a positive baseline
    // catches.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

} // namespace

CStorm::Outcome CStorm::Run(const Plan& plan, const std::function<void(CObservedVelmoraDlg&, int)>& step)
{
    Outcome outcome;
    CMessageBoxWatcher watcher;  // none is expected; it keeps a stray one from hanging the storm
    CObservedVelmoraDlg dlg;
    RunModal(dlg, [&] {
        const HWND hWnd = dlg.GetSafeHwnd();
        const int nFramesBefore = dlg.Renders();
        CMessageCounter counter(hWnd);
        for (int i = 0; i < plan.nSteps; ++i) {
            // Taken before the step runs: with nSettledStep 100, steps 0 to 99 are warm-up. A plan
            // whose nSettledStep is not below nSteps leaves every baseline at 0.
            if (i == plan.nSettledStep) {
                outcome.nGdiSettled = GdiObjects();
                outcome.nUserSettled = UserObjects();
                outcome.nMemorySettled = outcome.nMemoryPeak = CommittedMemory();
            }
            step(dlg, i);
            Repaint(hWnd);
            if (i >= plan.nSettledStep)
                outcome.nMemoryPeak = std::max(outcome.nMemoryPeak, CommittedMemory());
            // With 1000 steps and a check every 100, this holds after i = 99, 199 and so on to
            // 999. nCheckEvery is a divisor and must not be 0.
            if ((i + 1) % plan.nCheckEvery == 0 || i + 1 == plan.nSteps) {
                const std::string fault = CScreenFrame(dlg).WaitForRings();
                if (!fault.empty())
                    outcome.screenFaults.push_back("step " + std::to_string(i) + ": " + fault);
            }
        }
        outcome.nGdiAtEnd = GdiObjects();
        outcome.nUserAtEnd = UserObjects();
        outcome.nFrameMessages = counter.FrameMessages();
        outcome.nFrames = dlg.Renders() - nFramesBefore;
        SystemCommand(hWnd, SC_CLOSE);
    });
    // A message box counts as a screen fault, so it fails the storm too.
    for (const CMessageBoxWatcher::Box& box : watcher.Seen())
        outcome.screenFaults.push_back("message box: " + std::string(box.text.begin(), box.text.end()));
    return outcome;
}
