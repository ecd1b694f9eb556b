/*
 * Checks how the description of a locked surface turns into the channel widths, shifts, pixel size
 * and writer function used for plotting. Describe builds a description from a Format, Derive runs
 * DeriveLayout on it, and the tests compare the derived fields or call the chosen writer through
 * the layout. The fixture puts its own assertion report in place for the length of a test, so that
 * failed assertions become text to compare.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assertreport.h"
#include "pixellayout.h"

namespace {

struct Format {
    const char* name;
    uint32_t bitCount;
    uint32_t red, green, blue;
    uint32_t flags;  // of the pixel format
};

const uint32_t kPaletteIndexed8 = 0x20;  // DDPF_PALETTEINDEXED8: no RGB masks

const Format kX8R8G8B8 = {"X8R8G8B8", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, DDPF_RGB};
const Format kR8G8B8 = {"R8G8B8", 24, 0x00FF0000, 0x0000FF00, 0x000000FF, DDPF_RGB};
const Format kX8B8G8R8 = {"X8B8G8R8", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, DDPF_RGB};
const Format kR5G6B5 = {"R5G6B5", 16, 0xF800, 0x07E0, 0x001F, DDPF_RGB};
const Format kX1R5G5B5 = {"X1R5G5B5", 16, 0x7C00, 0x03E0, 0x001F, DDPF_RGB};
const Format kA2R10G10B10 = {"A2R10G10B10", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, DDPF_RGB};
const Format kPalette8 = {"8-bit palettised", 8, 0, 0, 0, kPaletteIndexed8};
// Half a byte per pixel: 4 / 8 is 0 in whole numbers, which gives the case of a pixel without
// bytes.
const Format kPalette4 = {"4-bit palettised", 4, 0, 0, 0, 0};

// The description a successful lock hands back for a surface over `bits`.
DDSURFACEDESC2 Describe(const Format& format, uint32_t width, uint32_t height, int32_t pitch, void* bits)
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_PITCH | DDSD_PIXELFORMAT;
    desc.dwWidth = width;
    desc.dwHeight = height;
    desc.lPitch = pitch;
    desc.lpSurface = bits;
    desc.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    desc.ddpfPixelFormat.dwFlags = format.flags;
    desc.ddpfPixelFormat.dwRGBBitCount = format.bitCount;
    desc.ddpfPixelFormat.dwRBitMask = format.red;
    desc.ddpfPixelFormat.dwGBitMask = format.green;
    desc.ddpfPixelFormat.dwBBitMask = format.blue;
    return desc;
}

PixelLayout Derive(const DDSURFACEDESC2& desc)
{
    PixelLayout layout;
    // A field that DeriveLayout left out would keep this pattern and fail a comparison; after a
    // zero fill it could pass for a real result, such as a blue shift of 0. The fill has to come
    // before the description is copied in.
    std::memset(&layout, 0xCD, sizeof layout);  // derived fields start as garbage
    layout.sDesc = desc;
    layout.DeriveLayout();
    return layout;
}

// Records every assertion report while a test runs.
class PixelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_reports.clear();
        // Keeps the report that was in force, so that TearDown can put it back and later tests do
        // not record into s_reports.
        m_previous = SetAssertReport(Record);
    }
    void TearDown() override { SetAssertReport(m_previous); }

    // Static because the report is a plain function with no context argument to carry the fixture.
    // The list therefore outlives each test and has to be emptied before use.
    static std::vector<std::string> s_reports;

private:
    static void Record(const char* condition, const char* /*file*/, int /*line*/) { s_reports.push_back(condition); }

    AssertReportFn m_previous = nullptr;
};

std::vector<std::string> PixelLayoutTest::s_reports;

TEST(BitFunctions, CountAndLowestBitOfMasks)
{
    // The count ignores where the bits lie, the lowest position ignores how many there are: 0x07E0
    // has bits 5 to 10 set, so 6 and 5, while 0x80000001 has a gap and still gives 2 and 0.
    const struct {
        uint32_t mask;
        int32_t count;
        int32_t lowest;
    } cases[] = {
        {0x00000001, 1, 0},  {0x0000001F, 5, 0},  {0x000007E0, 6, 5},  {0x0000F800, 5, 11},
        {0x00FF0000, 8, 16}, {0x80000000, 1, 31}, {0xFFFFFFFF, 32, 0}, {0x80000001, 2, 0},
        {0x00000000, 0, 0},  // no set bit: LowestBit must still return
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "mask 0x" << c.mask);
        EXPECT_EQ(c.count, CountBits(c.mask));
        EXPECT_EQ(c.lowest, LowestBit(c.mask));
    }
}

TEST_F(PixelLayoutTest, DerivesWidthsShiftsBytesAndWriter)
{
    // Widths are the set bits of each mask, shifts the lowest set bit, both in the order red,
    // green, blue. Three widths of 8 select PlotPixel888, whether a pixel has 3 or 4 bytes; other
    // widths select PlotPixelMasked.
    const struct {
        const Format& format;
        int32_t bits[3];
        int32_t shifts[3];
        uint32_t bytesPerPixel;
        PlotPixelFn writer;
    } cases[] = {
        {kX8R8G8B8, {8, 8, 8}, {16, 8, 0}, 4, PlotPixel888},
        {kR8G8B8, {8, 8, 8}, {16, 8, 0}, 3, PlotPixel888},
        {kX8B8G8R8, {8, 8, 8}, {0, 8, 16}, 4, PlotPixel888},  // the widths alone choose the writer
        {kR5G6B5, {5, 6, 5}, {11, 5, 0}, 2, PlotPixelMasked},
        {kX1R5G5B5, {5, 5, 5}, {10, 5, 0}, 2, PlotPixelMasked},
        {kA2R10G10B10, {10, 10, 10}, {20, 10, 0}, 4, PlotPixelMasked},
        {kPalette8, {0, 0, 0}, {0, 0, 0}, 1, PlotPixelMasked},
        {kPalette4, {0, 0, 0}, {0, 0, 0}, 0, PlotPixelMasked},
    };
    uint8_t memory[64];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.name);
        // A pitch of 20 is more than the 16 bytes that four 32-bit pixels need, so a pitch
        // computed from the width would be noticed.
        const PixelLayout layout = Derive(Describe(c.format, 4, 2, 20, memory));
        EXPECT_EQ(static_cast<void*>(memory), static_cast<void*>(layout.pBits));
        EXPECT_EQ(20, layout.nPitch);
        EXPECT_EQ(c.bytesPerPixel, layout.nBytesPerPixel);
        EXPECT_EQ(c.bits[0], layout.nRedBits);
        EXPECT_EQ(c.bits[1], layout.nGreenBits);
        EXPECT_EQ(c.bits[2], layout.nBlueBits);
        EXPECT_EQ(c.shifts[0], layout.nRedShift);
        EXPECT_EQ(c.shifts[1], layout.nGreenShift);
        EXPECT_EQ(c.shifts[2], layout.nBlueShift);
        EXPECT_EQ(c.writer, layout.pfnPlotPixel);
    }
}

TEST_F(PixelLayoutTest, ReportsImpossibleDescriptionsAndDerivesAnyway)
{
    // These must match the text of the asserted conditions character for character; rewording an
    // assertion means changing them too.
    const std::string pitch = "sDesc.dwFlags & DDSD_PITCH";
    const std::string format = "sDesc.dwFlags & DDSD_PIXELFORMAT";
    const std::string rgb = "pf.dwFlags & DDPF_RGB";
    const struct {
        const char* name;
        uint32_t flags;
        uint32_t formatFlags;
        std::vector<std::string> reports;
    } cases[] = {
        {"complete", DDSD_PITCH | DDSD_PIXELFORMAT, DDPF_RGB, {}},
        {"no pitch", DDSD_PIXELFORMAT, DDPF_RGB, {pitch}},
        {"no pixel format", DDSD_PITCH, DDPF_RGB, {format}},
        {"not RGB", DDSD_PITCH | DDSD_PIXELFORMAT, kPaletteIndexed8, {rgb}},
        {"nothing", 0, 0, {pitch, format, rgb}},
    };
    uint8_t memory[16];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so without this the reports of earlier cases would
        // pile up.
        s_reports.clear();
        DDSURFACEDESC2 desc = Describe(kR5G6B5, 4, 2, 8, memory);
        desc.dwFlags = c.flags;
        desc.ddpfPixelFormat.dwFlags = c.formatFlags;
        const PixelLayout layout = Derive(desc);
        // Comparing whole lists checks the number and the order of the reports as well: pitch,
        // then pixel format, then RGB.
        EXPECT_EQ(c.reports, s_reports);
        EXPECT_EQ(static_cast<void*>(memory), static_cast<void*>(layout.pBits));
        EXPECT_EQ(8, layout.nPitch);
        // From here on the values are the same for each case, because a report does not stop the
        // derivation: 16 / 8 is 2 bytes, and the masks 0x07E0 and 0xF800 give 6 green bits and a
        // red shift of 11.
        EXPECT_EQ(2u, layout.nBytesPerPixel);
        EXPECT_EQ(6, layout.nGreenBits);
        EXPECT_EQ(11, layout.nRedShift);
        EXPECT_EQ(PlotPixelMasked, layout.pfnPlotPixel);
    }
}

// Surfaces of 2 x 2 pixels whose rows carry 3 bytes of padding; the writer
// puts one colour at (1, 1), the last pixel of the last row. Every other byte,
// the padding behind the rows included, must keep its placeholder.
TEST_F(PixelLayoutTest, WritersChangeOnlyTheirPixel)
{
    const uint8_t kPlaceholder = 0xC3;
    // PlotPixel888 stores the colour's low bytes as they are, so a 32-bit pixel also takes the top
    // byte 0xAB. PlotPixelMasked fits each channel to its mask. In R5G6B5, 0x00123456 gives red
    // 0x12 >> 3 = 2, green 0x34 >> 2 = 13 and blue 0x56 >> 3 = 10, together 0x11AA, stored as AA
    // 11. In ten bits 1 becomes 4 but 255 becomes 1023, where a plain shift by two would stop at
    // 1020.
    const struct {
        const Format& format;
        uint32_t colour;
        std::vector<uint8_t> before;  // the pixel's bytes, least significant first
        std::vector<uint8_t> after;
    } cases[] = {
        {kX8R8G8B8, 0x0001FE00, {0x11, 0x22, 0x33, 0x44}, {0x00, 0xFE, 0x01, 0x00}},
        {kX8R8G8B8, 0xAB123456, {0x11, 0x22, 0x33, 0x44}, {0x56, 0x34, 0x12, 0xAB}},
        {kR8G8B8, 0x0001FE00, {0x11, 0x22, 0x33}, {0x00, 0xFE, 0x01}},
        {kR8G8B8, 0xAB123456, {0x11, 0x22, 0x33}, {0x56, 0x34, 0x12}},
        // The colour word's own order lands, red where this surface keeps blue.
        {kX8B8G8R8, 0x00123456, {0x11, 0x22, 0x33, 0x44}, {0x56, 0x34, 0x12, 0x00}},
        {kR5G6B5, 0x0001FE00, {0x5A, 0x5A}, {0xE0, 0x07}},
        {kR5G6B5, 0x00FFFFFF, {0x5A, 0x5A}, {0xFF, 0xFF}},
        {kR5G6B5, 0x00123456, {0x5A, 0x5A}, {0xAA, 0x11}},
        {kR5G6B5, 0x00070307, {0x5A, 0x5A}, {0x00, 0x00}},  // cut down, not rounded
        {kR5G6B5, 0xFF000000, {0x5A, 0x5A}, {0x00, 0x00}},  // bits 24-31 carry no channel
        {kR5G6B5, 0x00010200, {0x5A, 0x5A}, {0x00, 0x00}},  // ring colours
        {kR5G6B5, 0x0000CC00, {0x5A, 0x5A}, {0x60, 0x06}},
        // Bit 15 belongs to no channel and keeps its value.
        {kX1R5G5B5, 0x00000000, {0xFF, 0xFF}, {0x00, 0x80}},
        {kX1R5G5B5, 0x00FFFFFF, {0x00, 0x80}, {0xFF, 0xFF}},
        {kX1R5G5B5, 0x00FFFFFF, {0x00, 0x00}, {0xFF, 0x7F}},
        // Ten-bit channels: 255 fills them; the top two bits keep their values.
        {kA2R10G10B10, 0x00FFFFFF, {0x00, 0x00, 0x00, 0xC0}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {kA2R10G10B10, 0x00000000, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0xC0}},
        {kA2R10G10B10, 0x00010000, {0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x40, 0x00}},
        // No channel masks: nothing is inserted; no pixel bytes: nothing is written.
        {kPalette8, 0x00FFFFFF, {0x37}, {0x37}},
        {kPalette4, 0x00FFFFFF, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.name << std::hex << ", colour 0x" << c.colour);
        const int32_t bytes = int32_t(c.format.bitCount / 8);
        const int32_t pitch = 2 * bytes + 3;
        std::vector<uint8_t> memory(size_t(2 * pitch), kPlaceholder);
        // Start of pixel (1, 1): one row down, one pixel in. With 2 bytes per pixel the pitch is 7
        // and the buffer 14 bytes, so the pixel takes bytes 9 and 10 and padding follows in 11 to
        // 13.
        const size_t at = size_t(pitch + bytes);
        std::copy(c.before.begin(), c.before.end(), memory.begin() + at);
        // Copied after the old pixel bytes went in and before the writer runs, so the two buffers
        // may differ only in what the writer has to change.
        std::vector<uint8_t> expected(memory);
        std::copy(c.after.begin(), c.after.end(), expected.begin() + at);

        s_reports.clear();
        const PixelLayout layout = Derive(Describe(c.format, 2, 2, pitch, memory.data()));
        // Called through the layout, so the case also depends on DeriveLayout having picked the
        // right writer.
        layout.pfnPlotPixel(layout, 1, 1, c.colour);
        EXPECT_EQ(expected, memory);
    }
}

} // namespace
