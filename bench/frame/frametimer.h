#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "observedvelmoradlg.h"
#include "plainwrite.h"
#include "ringpattern.h"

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
    // One frame made of the same steps as UpdateFrame's, each timed on its
    // own, the rings with the given stores (kBySize: as the program's frame).
    void TimeSteps(double seconds[kStepCount], RingStores stores = RingStores::kBySize);
    // Seconds of the same frame with the rings' step replaced by a plain
    // write of the frame's own bytes: its centre row, as TakeFrameRow kept
    // it, into every row.
    double TimePlainFrame(PlainStores stores);
    // Keeps the centre row of the back buffer, which holds the last frame;
    // false where it could not be locked.
    bool TakeFrameRow();
    // The stores that the program's frame takes at the dialog's size.
    RingStores ChosenStores() const;
    // FreeDirectDraw, InitDirectDraw and one frame, each timed.
    void TimeResize(double seconds[kResizePartCount]);
    // The bytes of the back buffer as its last lock described them: pitch
    // times height. Asked once a frame has been drawn.
    size_t FrameBytes() const;

private:
    // A frame of UpdateFrame's steps, the pixel work between lock and
    // unlock given, each step timed.
    void RunSteps(double seconds[kStepCount], const std::function<void()>& pixelWork);

    CObservedVelmoraDlg& m_dlg;
    std::vector<uint32_t> m_row;
};
