#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <string>

#include "picture.h"

// The frame that the main dialog should show, for a comparison with one it
// showed: black as the fill leaves it, the ring pattern over it for the
// client size and shift where the rings were drawn, and the timing text at
// its place (frametext.h). Where the text's pixels are known (a text surface
// of the fake), they are part of the frame; where only its size is (a real
// run's screen), its place must show text of the text's colour on black.
// Every tier builds its expected frames here.
class ExpectedFrame {
public:
    // Black, of that size, in the format.
    ExpectedFrame(SIZE size, const DDPIXELFORMAT& pf);
    // The frame of a client area of that size at the shift: the rings on black.
    static ExpectedFrame Rings(SIZE client, int8_t shift, const DDPIXELFORMAT& pf);

    // The ring pattern for a client area of that size at the shift.
    void DrawRings(SIZE client, int8_t shift);
    // The text's pixels, put at its place.
    void PutText(const Picture& text);
    // Only the text's size is known: its place must show text on black.
    void ExpectTextOfSize(SIZE size);

    const Picture& Pixels() const { return m_picture; }
    // Where the text lies in the frame; empty without a text.
    const RECT& TextRect() const { return m_rcText; }
    // The same frame in 8-8-8, each channel widened (see Picture::InRgb888).
    ExpectedFrame InRgb888() const;

    // Empty when shown, the part of the frame that lies on a screen or that
    // is known, agrees with this frame there: each channel of each pixel
    // within the tolerance (in its own units); a text of known size, as far
    // as it lies in the part, of the text's colour on black. Otherwise what
    // differs.
    std::string DifferencesIn(const Picture& shown, const RECT& part, uint32_t tolerance = 0) const;
    // The same for the whole frame.
    std::string DifferencesIn(const Picture& shown) const;

private:
    Picture m_picture;
    RECT m_rcText;
    bool m_bTextKnown;
};
