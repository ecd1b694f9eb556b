#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "observedvelmoradlg.h"

// The main dialog on the real DirectDraw, driven through a storm of steps
// with a paint after each, and watched while it weathers it: every size,
// wheel and paint message must make one frame; once the storm has settled,
// GDI and USER objects must stay as they were then and the process's memory
// within a bound; at every checkpoint and at the end the screen must show
// the rings for the size and shift of that moment.
class CStorm {
public:
    struct Outcome {
        int nFrameMessages = 0;   // messages that each had to make a frame
        int nFrames = 0;          // frames the dialog rendered
        long nGdiSettled = 0, nGdiAtEnd = 0;
        long nUserSettled = 0, nUserAtEnd = 0;
        SIZE_T nMemorySettled = 0;  // committed private bytes (PagefileUsage)
        SIZE_T nMemoryPeak = 0;     // the most from the settled step on
        std::vector<std::string> screenFaults;  // "step n: ..." for every check that failed
    };

    struct Plan {
        int nSteps;       // step(dlg, i) runs for i = 0 .. nSteps - 1
        int nSettledStep; // where objects and memory are taken as the baseline
        int nCheckEvery;  // the screen is compared after every so many steps and after the last
    };

    static Outcome Run(const Plan& plan, const std::function<void(CObservedVelmoraDlg&, int)>& step);
};
