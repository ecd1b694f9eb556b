#pragma once
#include <windows.h>

#include <cstddef>

#include "observedvelmoradlg.h"

// Times what the real main dialog does: its whole frame (UpdateFrame), the
// steps of that frame one by one, and the resize step.
class CFrameTimer {
public:
    // The steps of a frame in the order Render takes them, then the present.
    enum Step { kFill, kLock, kRings, kUnlock, kText, kCopy, kPresent, kStepCount };
    static const char* const kStepNames[kStepCount];

    // The parts of a resize step, as the size handler runs them.
    enum ResizePart { kFree, kInit, kFrame, kResizePartCount };
    static const char* const kResizePartNames[kResizePartCount];

    explicit CFrameTimer(CObservedVelmoraDlg& dlg);

    // Seconds of one UpdateFrame.
    double TimeFrame();
    // One frame made of the same steps as UpdateFrame's, each timed on its own.
    void TimeSteps(double seconds[kStepCount]);
    // FreeDirectDraw, InitDirectDraw and one frame, each timed.
    void TimeResize(double seconds[kResizePartCount]);
    // The bytes of the back buffer as its last lock described them: pitch
    // times height. Asked once a frame has been drawn.
    size_t FrameBytes() const;

private:
    CObservedVelmoraDlg& m_dlg;
};
