#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "expectedframe.h"
#include "observedvelmoradlg.h"

// What the dialog's client area should show on the screen, as far as it lies
// there: its back buffer's format, its client size and its shift, taken when
// this is made. Wine puts a program's pixels on the screen only while the
// program is idle, so each look pumps this thread's messages before it reads
// the screen in 8-8-8, until the screen shows the frame or the wait's limit
// has passed.
class CScreenFrame {
public:
    explicit CScreenFrame(const CObservedVelmoraDlg& dlg);

    // Waits for the rings for the client size and the dialog's shift, drawn
    // in the back buffer's format, with the timing text on black at its
    // place. A channel narrower than 8 bits may be off by one step of a 5-bit
    // channel: at X depth 15 Wine shows a 5-6-5 back buffer on a 5-5-5
    // screen. Empty once they are shown, else what differs.
    std::string WaitForRings() const;
    // The same without the rings: the black fill with the timing text, which
    // is all a palettised display shows (its format has no channels).
    std::string WaitForFill() const;

    const DDSURFACEDESC2& BackBufferDesc() const { return m_desc; }

private:
    std::string WaitFor(const std::string& what, const ExpectedFrame& expected) const;

    HWND m_hWnd;
    SIZE m_client;
    int m_nShift;
    bool m_bText;
    DDSURFACEDESC2 m_desc;
};
