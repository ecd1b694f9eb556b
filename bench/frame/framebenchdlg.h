#pragma once
#include <windows.h>

#include <cstddef>

#include "velmoradlg.h"

// The real main dialog, with ways to time what it does: its whole frame
// (UpdateFrame), the steps of that frame one by one, and the resize step.
class CFrameBenchDlg : public CVelmoraDlg {
public:
    // The steps of a frame in the order Render takes them, then the present.
    enum Step { kFill, kLock, kRings, kUnlock, kText, kCopy, kPresent, kStepCount };
    static const char* const kStepNames[kStepCount];

    // The parts of a resize step, as the size handler runs them.
    enum ResizePart { kFree, kInit, kFrame, kResizePartCount };
    static const char* const kResizePartNames[kResizePartCount];

    CFrameBenchDlg();

    // Seconds of one UpdateFrame.
    double TimeFrame();
    // One frame made of the same steps as UpdateFrame's, each timed on its own.
    void TimeSteps(double seconds[kStepCount]);
    // FreeDirectDraw, InitDirectDraw and one frame, each timed.
    void TimeResize(double seconds[kResizePartCount]);
    // The bytes of the back buffer as its last lock described them: pitch
    // times height; 0 before the first lock.
    size_t FrameBytes() const;
};
