#pragma once
#include <windows.h>

#include <vector>

#include "velmoradlg.h"

// The main dialog with its frame taken apart: the whole frame as the program
// draws it, each of its steps on its own, and the re-creation a resize does.
class CFrameBenchDlg : public CVelmoraDlg {
public:
    // Times of one frame's steps, in milliseconds.
    struct StepTimes {
        double fill, lock, rings, unlock, text, copy, present;
        double Sum() const { return fill + lock + rings + unlock + text + copy + present; }
    };

    CFrameBenchDlg() = default;

    // Sizes the window so that its client area is width x height; the size
    // message re-creates the DirectDraw objects at that size.
    void SetClientSize(int width, int height);
    void ClientSize(int* pWidth, int* pHeight) const;

    double TimeWholeFrame();
    StepTimes TimeSteps();
    // Times of one resize step's parts, in milliseconds.
    struct ResizeTimes {
        double free, init, frame;
        double Sum() const { return free + init + frame; }
    };
    ResizeTimes TimeResizeStep();
};

// Milliseconds since an arbitrary start, from the performance counter.
double NowMs();
