#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "expectedframe.h"
#include "observedvelmoradlg.h"
#include "picture.h"

// What the screen shows of the dialog's client area (as far as it lies on the
// screen), read in 8-8-8 after pumping messages for 300 ms: Wine puts a
// program's pixels on the screen only while the program is idle. Beside it,
// what the dialog should show: its back buffer's format, its client size, its
// shift and the size of its text surface.
class CScreenFrame {
public:
    explicit CScreenFrame(const CObservedVelmoraDlg& dlg);

    // Compares the frame with the rings for the client size and the dialog's
    // shift, drawn in the back buffer's format, with the timing text on
    // black at its place. A channel narrower than 8 bits may be off by one
    // step of a 5-bit channel: at X depth 15 Wine shows a 5-6-5 back buffer on
    // a 5-5-5 screen. Empty when they match, else what differs.
    std::string DifferencesFromRings() const;
    // The same without the rings: the black fill with the timing text, which
    // is all a palettised display shows (its format has no channels).
    std::string DifferencesFromFill() const;

    const DDSURFACEDESC2& BackBufferDesc() const { return m_desc; }

private:
    std::string DifferencesFrom(const ExpectedFrame& expected) const;

    RECT m_rcShown;     // the part of the client area on the screen
    SIZE m_client;      // the whole client area
    SIZE m_text;        // the text surface's size; 0 x 0 without one
    int m_nShift;
    Picture m_shown;    // in 8-8-8
    DDSURFACEDESC2 m_desc;
};
