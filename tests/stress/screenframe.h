#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "picture.h"

class CStressDlg;

// What the screen shows of the dialog's client area (as far as it lies on the
// screen), read after pumping messages for 300 ms: Wine puts a program's
// pixels on the screen only while the program is idle.
class CScreenFrame {
public:
    explicit CScreenFrame(const CStressDlg& dlg);

    // Compares the frame outside the timing text with the rings for the
    // client size and the dialog's shift, drawn in the back buffer's format.
    // A channel narrower than 8 bits may be off by one step of a 5-bit
    // channel: at X depth 15 Wine shows a 5-6-5 back buffer on a 5-5-5
    // screen. Empty when they match, else what differs.
    std::string DifferencesFromRings() const;
    // Pixels outside the timing text that are not of the colour.
    long PixelsNotOf(COLORREF cr) const;

    const DDSURFACEDESC2& BackBufferDesc() const { return m_desc; }
    COLORREF Pixel(LONG x, LONG y) const;

private:
    bool InText(LONG x, LONG y) const;

    DDSURFACEDESC2 m_desc;
    SIZE m_clientFull;  // the whole client area
    RECT m_rcText;      // in client coordinates; empty without a text surface
    int m_nShift;
    Picture m_shown;    // in 8-8-8; empty when nothing lies on the screen
};
