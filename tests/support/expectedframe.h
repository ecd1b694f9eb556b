#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <string>

#include "picture.h"

// The frame that the main dialog should show, for a comparison with one it
// showed: black as the fill leaves it, the ring pattern over it for the
// client size and shift where the rings were drawn, and the timing text at
// its place (framefacts.h). Where the text's pixels are known (a text surface
// of the fake), they are part of the frame; where they are not (a real run's
// screen), its place must show text of the text's colour on black. Every
// tier builds its expected frames here, from the kit's own facts.
class ExpectedFrame {
public:
    // Black, of that size, in the format.
    ExpectedFrame(SIZE size, const DDPIXELFORMAT& pf);
    // The frame of a client area of that size at the shift: the rings on black.
    static ExpectedFrame Rings(SIZE client, int shift, const DDPIXELFORMAT& pf);

    // The ring pattern for a client area of that size at the shift, as far
    // as it reaches into this frame: every pixel up to twice the centre.
    void DrawRings(SIZE client, int shift);
    // The text's pixels, put at its place.
    void PutText(const Picture& text);
    // The text's pixels are not known: its place, the size of the widest
    // time in the font that surfaces print with, must show text on black,
    // and where the start of every text lies wholly in what was shown, some
    // of it in the text's colour.
    void ExpectPrintedText();

    const Picture& Pixels() const { return m_picture; }
    // Where the text lies in the frame; empty without a text.
    const RECT& TextRect() const { return m_rcText; }
    // The same frame in 8-8-8, each channel widened (see Picture::InRgb888).
    ExpectedFrame InRgb888() const;

    // Empty when what was shown, the part of the frame from origin on (of
    // the picture's size), agrees with this frame: each channel of each pixel
    // within the tolerance (in its own units); a text whose pixels are not
    // known as told by ExpectPrintedText. Otherwise what differs.
    std::string DifferencesIn(const Picture& shown, POINT origin = POINT{0, 0}, uint32_t tolerance = 0) const;

private:
    Picture m_picture;
    RECT m_rcText;
    RECT m_rcTextStart;  // where every text's start lies; empty while the pixels are known
    bool m_bTextKnown;
};
