/*
 * Checks the predictions that screen tests compare against: the ring pattern's value at single
 * pixels, and the verdict on pictures that show a text correctly, wrongly or in part. Each test
 * builds an ExpectedFrame for a client size and pixel format, then walks a table of cases. The
 * ring cases read the frame's own pixels, while the text cases hand a Picture to DifferencesIn,
 * where an empty string means that it matches. The text must be announced first, with PutText when
 * its pixels are known or ExpectPrintedText when they are not.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "expectedframe.h"

using ::testing::HasSubstr;

namespace {

// The rings' pixels at known offsets from the centre (width / 2, height / 2),
// as the program's writers store them.
TEST(ExpectedFrame, RingsHoldThePatternsValueAtEachPixel)
{
    const DDPIXELFORMAT x8r8g8b8 = RgbFormat(32, 0xFF0000, 0x00FF00, 0x0000FF);
    const DDPIXELFORMAT x8b8g8r8 = RgbFormat(32, 0x0000FF, 0x00FF00, 0xFF0000);
    const DDPIXELFORMAT r5g6b5 = RgbFormat(16, 0xF800, 0x07E0, 0x001F);
    struct Case {
        const char* what;
        DDPIXELFORMAT pf;
        SIZE client;
        int shift;
        POINT at;
        uint32_t value;
    };
    // The values can be worked out by hand. At 76 from the centre the squared distance is 5776;
    // its square, 33362176, shifted right by 17 is 254. Bit 7 is set, so the lower seven bits are
    // inverted, giving 129, and 129 << 9 is 0x00010200. The square wraps at 32 bits and shifts as
    // a signed number, and the shift counts modulo 32, so 49 and -15 act like 17. In 5-6-5, green
    // 0xCC keeps its top six bits, 0x33, stored as 0x0660.
    const Case cases[] = {
        {"76 right of the centre", x8r8g8b8, {801, 1}, 17, {476, 0}, 0x00010200},
        {"76 left of it", x8r8g8b8, {801, 1}, 17, {324, 0}, 0x00010200},
        {"75 right", x8r8g8b8, {801, 1}, 17, {475, 0}, 0x00011C00},
        {"300 right", x8r8g8b8, {801, 1}, 17, {700, 0}, 0x0000CC00},
        {"400 right and 300 down", x8r8g8b8, {801, 601}, 17, {800, 600}, 0x0001B400},
        {"a square that wraps to a negative number", x8r8g8b8, {433, 1}, 25, {0, 0}, 0x00017E00},
        {"a shift past 31", x8r8g8b8, {801, 1}, 49, {476, 0}, 0x00010200},
        {"a negative shift", x8r8g8b8, {801, 1}, -15, {476, 0}, 0x00010200},
        {"an even size: the corner", x8r8g8b8, {2, 2}, 0, {0, 0}, 0x00000800},
        {"an even size: beside the centre", x8r8g8b8, {2, 2}, 0, {1, 0}, 0x00000200},
        {"an even size: the centre", x8r8g8b8, {2, 2}, 0, {1, 1}, 0},
        {"8-8-8 with red and blue swapped keeps the word", x8b8g8r8, {801, 1}, 17, {476, 0}, 0x00010200},
        {"5-6-5 keeps the top bits", r5g6b5, {801, 1}, 17, {700, 0}, 0x0660},
        {"5-6-5 loses one step of red", r5g6b5, {801, 1}, 17, {476, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExpectedFrame frame = ExpectedFrame::Rings(c.client, c.shift, c.pf);
        EXPECT_EQ(c.value, frame.Pixels().Pixel(c.at.x, c.at.y));
    }
}

// A text whose pixels are known is part of the frame, at (20, 20) of the
// client area where users see it: a frame that shows it elsewhere, or with
// any pixel of it otherwise, differs.
TEST(ExpectedFrame, ATextOfKnownPixelsIsComparedPixelForPixel)
{
    const DDPIXELFORMAT pf = Rgb888Format();
    Picture text(12, 8, pf);
    text.Fill(RECT{2, 1, 4, 7}, 0xFFFF00);
    ExpectedFrame expected(SIZE{100, 50}, pf);
    expected.PutText(text);

    Picture atItsPlace(100, 50, pf);
    atItsPlace.Put(text, 20, 20);
    // A copy with its own pixels: the SetPixel below must not reach atItsPlace, which the first
    // case still needs intact. (23, 26) is pixel (3, 6) of the text, inside its filled bar.
    Picture oneGlyphPixelOff = atItsPlace;
    oneGlyphPixelOff.SetPixel(23, 26, 0x808000);
    Picture oneToTheRight(100, 50, pf);
    oneToTheRight.Put(text, 21, 20);
    Picture oneDown(100, 50, pf);
    oneDown.Put(text, 20, 21);
    struct Case {
        const char* what;
        const Picture* pShown;
        bool bDiffers;
    };
    const Case cases[] = {
        {"the text at (20, 20)", &atItsPlace, false},
        {"one of its pixels another colour", &oneGlyphPixelOff, true},
        {"the text one pixel to the right", &oneToTheRight, true},
        {"the text one pixel down", &oneDown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string differences = expected.DifferencesIn(*c.pShown);
        EXPECT_EQ(c.bDiffers, !differences.empty()) << differences;
    }
}

// Where a text's pixels are not known, its place must show text on black,
// and some of its colour where every text begins, if that is shown whole.
TEST(ExpectedFrame, ATextOfUnknownPixelsIsJudgedInItsOwnRectangle)
{
    const DDPIXELFORMAT pf = Rgb888Format();
    ExpectedFrame expected(SIZE{300, 80}, pf);
    expected.ExpectPrintedText();
    const RECT text = expected.TextRect();
    ASSERT_EQ(20, text.left);
    ASSERT_EQ(20, text.top);
    // The width keeps the text's last three columns, shown alone in a case below, well away from
    // its beginning.
    ASSERT_GT(text.right - text.left, 40);
    const uint32_t yellow = 0xFFFF00, green = 0x00FF00;

    Picture glyph(300, 80, pf);
    glyph.Fill(RECT{text.left + 2, text.top + 2, text.left + 4, text.bottom - 2}, yellow);
    Picture stray = glyph;
    stray.SetPixel(text.right - 1, text.bottom - 1, green);
    Picture fringe = glyph;
    // Half-bright yellow beside the bar stands for a smoothed edge. It is accepted here, whereas
    // the same colour counts as a difference when the text's pixels are known.
    fringe.SetPixel(text.left + 4, text.top + 2, 0x808000);
    const Picture black(300, 80, pf);
    struct Case {
        const char* what;
        const Picture* pShown;
        RECT part;
        const char* differences;  // what the differences say; empty: none
    };
    // The last two parts are black inside the text's rectangle and still pass: neither shows the
    // whole beginning of the text, so no glyph can be demanded. The bar starts two columns in,
    // outside the single column shown.
    const Case cases[] = {
        {"a glyph on black", &glyph, {0, 0, 300, 80}, ""},
        {"a glyph with a smoothed edge", &fringe, {0, 0, 300, 80}, ""},
        {"another colour in the text's place", &stray, {0, 0, 300, 80}, "the timing text"},
        {"no text", &black, {0, 0, 300, 80}, "one is missing"},
        {"only the text's last columns", &black, {text.right - 3, 0, 300, 80}, ""},
        {"only its first column", &glyph, {0, 0, text.left + 1, 80}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The point says where the part's top left corner lies in the frame; without it, the
        // text's last columns would be judged as columns 0 to 2.
        const std::string differences =
            expected.DifferencesIn(c.pShown->Part(c.part), POINT{c.part.left, c.part.top});
        // An empty expectation needs its own branch, since HasSubstr("") matches every string and
        // would let differences through.
        if (*c.differences)
            EXPECT_THAT(differences, HasSubstr(c.differences));
        else
            EXPECT_EQ("", differences);
    }
}

} // namespace
