/*
 * Builds the picture a frame should show and compares it with what was shown. The timing text is
 * either put in as known pixels, compared like the rest, or expected by size alone, where its
 * rectangle is left out and checked separately as text on black.
 */
#include "expectedframe.h"

#include "frametext.h"
#include "textonblack.h"

namespace {

RECT TextAt(SIZE size)
{
    return RECT{kFrameTextX, kFrameTextY, kFrameTextX + size.cx, kFrameTextY + size.cy};
}

} // namespace

ExpectedFrame::ExpectedFrame(SIZE size, const DDPIXELFORMAT& pf)
    : m_picture(size.cx, size.cy, pf), m_rcText{0, 0, 0, 0}, m_bTextKnown(false)
{
}

ExpectedFrame ExpectedFrame::Rings(SIZE client, int8_t shift, const DDPIXELFORMAT& pf)
{
    ExpectedFrame frame(client, pf);
    frame.DrawRings(client, shift);
    return frame;
}

void ExpectedFrame::DrawRings(SIZE client, int8_t shift)
{
    m_picture.DrawRings(client.cx, client.cy, shift);
}

void ExpectedFrame::PutText(const Picture& text)
{
    m_rcText = TextAt(SIZE{text.Width(), text.Height()});
    m_bTextKnown = true;
    m_picture.Put(text, m_rcText.left, m_rcText.top);
}

void ExpectedFrame::ExpectTextOfSize(SIZE size)
{
    m_rcText = TextAt(size);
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

std::string ExpectedFrame::DifferencesIn(const Picture& shown, const RECT& part, uint32_t tolerance) const
{
    // The text's place in the part, in the coordinates of what was shown.
    RECT text = {0, 0, 0, 0};
    // Both rectangles are in client coordinates: text starting at x = 60 in a part starting at 50
    // ends up at 10.
    const bool bTextShown = ::IntersectRect(&text, &m_rcText, &part) != FALSE;
    ::OffsetRect(&text, -part.left, -part.top);

    const RECT skip = m_bTextKnown ? RECT{0, 0, 0, 0} : text;
    std::string differences = shown.DifferencesFrom(m_picture.Part(part), skip, tolerance);
    if (!differences.empty())
        return differences;
    // Unknown text wholly outside the part leaves nothing more to check.
    if (m_bTextKnown || !bTextShown)
        return std::string();
    differences = TextOnBlackInside(shown, text, ValueOfColour(shown.Format(), kFrameTextForeground));
    return differences.empty() ? std::string() : "the timing text: " + differences;
}

std::string ExpectedFrame::DifferencesIn(const Picture& shown) const
{
    return DifferencesIn(shown, RECT{0, 0, m_picture.Width(), m_picture.Height()});
}
