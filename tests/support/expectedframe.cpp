#include "expectedframe.h"

#include <cstdlib>
#include <cstring>

#include "framefacts.h"
#include "textonblack.h"

namespace {

RECT TextAt(SIZE size)
{
    return RECT{kTextLeft, kTextTop, kTextLeft + size.cx, kTextTop + size.cy};
}

// The size of the text in the font that a DirectDraw surface's device context
// starts with, that of a new memory device context.
SIZE PrintedExtent(const char* text)
{
    SIZE size = {0, 0};
    HDC hdc = ::CreateCompatibleDC(nullptr);
    ::GetTextExtentPoint32A(hdc, text, static_cast<int>(std::strlen(text)), &size);
    ::DeleteDC(hdc);
    return size;
}

// The ring pattern's value at an offset from the centre: the square of the
// squared distance, in 32 bits read as signed, shifted right by the shift's
// low five bits with the sign copied in; its low byte, folded at 128.
int RingIntensity(int dx, int dy, int shift)
{
    const uint32_t s = static_cast<uint32_t>(dx * dx + dy * dy);
    const int32_t q = static_cast<int32_t>(s * s);
    int v = (q >> (shift & 31)) & 0xFF;
    if (v & 0x80)
        v ^= 0x7F;
    return v;
}

bool AllChannelsOf8Bits(const DDPIXELFORMAT& pf)
{
    for (const DWORD mask : {pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask}) {
        int bits = 0;
        for (DWORD m = mask; m; m >>= 1)
            bits += m & 1;
        if (bits != 8)
            return false;
    }
    return true;
}

// The pixel of the colour word (red in bits 16-23, green 8-15, blue 0-7) as
// the program's writers store it: an 8-8-8 pixel takes the word as it is,
// whatever its masks; narrower channels keep the top bits of each 8-bit value.
uint32_t PixelOfColourWord(const DDPIXELFORMAT& pf, uint32_t word)
{
    if (AllChannelsOf8Bits(pf))
        return word;
    return ValueOfColour(pf, RGB(word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF));
}

} // namespace

ExpectedFrame::ExpectedFrame(SIZE size, const DDPIXELFORMAT& pf)
    : m_picture(size.cx, size.cy, pf), m_rcText{0, 0, 0, 0}, m_rcTextStart{0, 0, 0, 0}, m_bTextKnown(false)
{
}

ExpectedFrame ExpectedFrame::Rings(SIZE client, int shift, const DDPIXELFORMAT& pf)
{
    ExpectedFrame frame(client, pf);
    frame.DrawRings(client, shift);
    return frame;
}

void ExpectedFrame::DrawRings(SIZE client, int shift)
{
    const int cx = client.cx / 2, cy = client.cy / 2;
    for (int y = 0; y <= 2 * cy && y < m_picture.Height(); ++y)
        for (int x = 0; x <= 2 * cx && x < m_picture.Width(); ++x) {
            const uint32_t word = static_cast<uint32_t>(RingIntensity(std::abs(x - cx), std::abs(y - cy), shift)) << 9;
            m_picture.SetPixel(x, y, PixelOfColourWord(m_picture.Format(), word));
        }
}

void ExpectedFrame::PutText(const Picture& text)
{
    m_rcText = TextAt(SIZE{text.Width(), text.Height()});
    m_rcTextStart = RECT{0, 0, 0, 0};
    m_bTextKnown = true;
    m_picture.Put(text, m_rcText.left, m_rcText.top);
}

void ExpectedFrame::ExpectPrintedText()
{
    m_rcText = TextAt(PrintedExtent(kWidestText));
    m_rcTextStart = TextAt(PrintedExtent(kTextStart));
    m_bTextKnown = false;
}

ExpectedFrame ExpectedFrame::InRgb888() const
{
    ExpectedFrame wide = *this;
    // Only the pixels are converted; the text's rectangle and whether it is known come with the
    // copy.
    wide.m_picture = m_picture.InRgb888();
    return wide;
}

std::string ExpectedFrame::DifferencesIn(const Picture& shown, POINT origin, uint32_t tolerance) const
{
    RECT part = {origin.x, origin.y, origin.x + shown.Width(), origin.y + shown.Height()};
    // The text's place and its start, in the coordinates of what was shown.
    RECT text = {0, 0, 0, 0}, start = {0, 0, 0, 0};
    ::IntersectRect(&text, &m_rcText, &part);
    ::OffsetRect(&text, -part.left, -part.top);
    RECT startShown = {0, 0, 0, 0};
    if (::IntersectRect(&startShown, &m_rcTextStart, &part) && ::EqualRect(&startShown, &m_rcTextStart)) {
        start = m_rcTextStart;
        ::OffsetRect(&start, -part.left, -part.top);
    }

    const RECT skip = m_bTextKnown ? RECT{0, 0, 0, 0} : text;
    std::string differences = shown.DifferencesFrom(m_picture.Part(part), skip, tolerance);
    if (!differences.empty() || m_bTextKnown || ::IsRectEmpty(&text))
        return differences;
    differences = TextOnBlackInside(shown, text, start, ValueOfColour(shown.Format(), kTextColour));
    return differences.empty() ? std::string() : "the timing text: " + differences;
}
