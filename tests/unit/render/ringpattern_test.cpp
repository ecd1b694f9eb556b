#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "ringpattern.h"

namespace {

TEST(RingIntensity, FoldsTheShiftedFourthPower)
{
    const struct {
        int32_t dx, dy, shift, intensity;
    } cases[] = {
        {0, 0, 0, 0},     {1, 0, 0, 1},     {1, 1, 0, 4},      {2, 0, 0, 16},
        {76, 0, 17, 129},  // raw 254, folded
        {75, 0, 17, 142},  {300, 0, 17, 102}, {400, 300, 17, 218},
        {-400, -300, 17, 218},  // only the distance counts
        {76, 0, 49, 129},       // only the shift's low five bits count
        // The square wraps to a negative q and the shift copies its sign:
        // raw 192 where an evaluation without either would give 64.
        {216, 0, 25, 191},
        {216, 0, 31, 128},  {1, 0, 31, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ") shift " << c.shift);
        EXPECT_EQ(c.intensity, RingIntensity(c.dx, c.dy, c.shift));
    }
}

TEST(RingIntensity, ShiftOf31LeavesOnlyBlackAndOneStepOfRed)
{
    bool seen[2] = {false, false};
    for (int32_t dx = 0; dx <= 1000; dx += 7) {
        for (int32_t dy = 0; dy <= 1000; dy += 13) {
            const int32_t intensity = RingIntensity(dx, dy, 31);
            ASSERT_TRUE(intensity == 0 || intensity == 128) << dx << ", " << dy << ": " << intensity;
            seen[intensity != 0] = true;
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

struct Write {
    int32_t x, y;
    uint32_t colour;
    bool operator==(const Write& other) const
    {
        return x == other.x && y == other.y && colour == other.colour;
    }
};

std::ostream& operator<<(std::ostream& out, const Write& w)
{
    return out << "(" << w.x << ", " << w.y << ") 0x" << std::hex << w.colour << std::dec;
}

std::vector<Write> g_writes;

void RecordWrite(const PixelLayout& /*layout*/, int32_t x, int32_t y, uint32_t colour)
{
    g_writes.push_back({x, y, colour});
}

// A layout that records the writer's calls instead of writing pixels.
PixelLayout RecordingLayout(uint32_t surfaceWidth, uint32_t surfaceHeight)
{
    PixelLayout layout;
    std::memset(&layout, 0, sizeof layout);
    layout.sDesc.dwWidth = surfaceWidth;
    layout.sDesc.dwHeight = surfaceHeight;
    layout.pfnPlotPixel = RecordWrite;
    return layout;
}

TEST(DrawRingPattern, WritesEachPointsFourMirrorsInOrderWithinTheSurface)
{
    const uint32_t c0 = 0, c1 = 0x200, c2 = 0x800, c4 = 0x2000;  // intensities 0, 1, 4, 16
    const std::vector<Write> threeByThree = {
        {2, 2, c2}, {0, 2, c2}, {0, 0, c2}, {2, 0, c2},  // dx 1, dy 1
        {2, 1, c1}, {0, 1, c1}, {0, 1, c1}, {2, 1, c1},  // dx 1, dy 0
        {1, 2, c1}, {1, 2, c1}, {1, 0, c1}, {1, 0, c1},  // dx 0, dy 1
        {1, 1, c0}, {1, 1, c0}, {1, 1, c0}, {1, 1, c0},  // dx 0, dy 0
    };
    const struct {
        const char* name;
        int32_t width, height;          // of the client area
        uint32_t surfaceWidth, surfaceHeight;
        std::vector<Write> writes;
    } cases[] = {
        {"1x1", 1, 1, 1, 1, {{0, 0, c0}, {0, 0, c0}, {0, 0, c0}, {0, 0, c0}}},
        {"0x0", 0, 0, 1, 1, {{0, 0, c0}, {0, 0, c0}, {0, 0, c0}, {0, 0, c0}}},
        {"0x0 on an empty surface", 0, 0, 0, 0, {}},
        {"0x5", 0, 5, 1, 5,
         {{0, 4, c4}, {0, 4, c4}, {0, 0, c4}, {0, 0, c4},
          {0, 3, c1}, {0, 3, c1}, {0, 1, c1}, {0, 1, c1},
          {0, 2, c0}, {0, 2, c0}, {0, 2, c0}, {0, 2, c0}}},
        {"3x3", 3, 3, 3, 3, threeByThree},
        // Column 2 and row 2 lie outside: seven of the sixteen points are skipped.
        {"2x2", 2, 2, 2, 2,
         {{0, 0, c2}, {0, 1, c1}, {0, 1, c1}, {1, 0, c1}, {1, 0, c1},
          {1, 1, c0}, {1, 1, c0}, {1, 1, c0}, {1, 1, c0}}},
        // On a larger surface the same points are written, none skipped.
        {"2x2 on a 3x3 surface", 2, 2, 3, 3, threeByThree},
        {"4x1", 4, 1, 4, 1,
         {{0, 0, c4}, {0, 0, c4},
          {3, 0, c1}, {1, 0, c1}, {1, 0, c1}, {3, 0, c1},
          {2, 0, c0}, {2, 0, c0}, {2, 0, c0}, {2, 0, c0}}},
        {"3x3 on a 2x1 surface", 3, 3, 2, 1, {{0, 0, c2}, {1, 0, c1}, {1, 0, c1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_writes.clear();
        DrawRingPattern(RecordingLayout(c.surfaceWidth, c.surfaceHeight), c.width, c.height, 0);
        EXPECT_EQ(c.writes, g_writes);
    }
}

PixelLayout g_layout;
int g_calls;

void WriterThatReplacesItself(const PixelLayout& layout, int32_t /*x*/, int32_t /*y*/, uint32_t /*colour*/)
{
    EXPECT_EQ(&g_layout, &layout);
    ++g_calls;
    g_layout.pfnPlotPixel = [](const PixelLayout&, int32_t, int32_t, uint32_t) { ADD_FAILURE() << "writer fetched again"; };
}

TEST(DrawRingPattern, CallsTheWriterFetchedAtTheStartWithTheCallersLayout)
{
    g_layout = RecordingLayout(3, 3);
    g_layout.pfnPlotPixel = WriterThatReplacesItself;
    g_calls = 0;
    DrawRingPattern(g_layout, 3, 3, 0);
    EXPECT_EQ(16, g_calls);
}

// A surface in memory with padded rows, its layout derived as a lock would.
struct Surface {
    Surface(uint32_t bitCount, uint32_t red, uint32_t green, uint32_t blue, uint32_t width, uint32_t height,
            uint8_t placeholder)
    {
        const int32_t pitch = int32_t(width * (bitCount / 8) + 5);
        memory.assign(size_t(pitch) * height, placeholder);
        std::memset(&layout, 0, sizeof layout);
        layout.sDesc.dwSize = sizeof layout.sDesc;
        layout.sDesc.dwFlags = DDSD_PITCH | DDSD_PIXELFORMAT;
        layout.sDesc.dwWidth = width;
        layout.sDesc.dwHeight = height;
        layout.sDesc.lPitch = pitch;
        layout.sDesc.lpSurface = memory.data();
        DDPIXELFORMAT& pf = layout.sDesc.ddpfPixelFormat;
        pf.dwSize = sizeof pf;
        pf.dwFlags = DDPF_RGB;
        pf.dwRGBBitCount = bitCount;
        pf.dwRBitMask = red;
        pf.dwGBitMask = green;
        pf.dwBBitMask = blue;
        layout.DeriveLayout();
    }

    uint32_t Pixel32(int32_t x, int32_t y) const
    {
        uint32_t value;
        std::memcpy(&value, memory.data() + y * layout.nPitch + 4 * x, 4);
        return value;
    }

    std::vector<uint8_t> memory;
    PixelLayout layout;
};

TEST(DrawRingPattern, GivesEveryPixelTheColourOfItsDistanceFromTheCentre)
{
    for (const int32_t width : {9, 10}) {
        SCOPED_TRACE(width);
        Surface surface(32, 0x00FF0000, 0x0000FF00, 0x000000FF, uint32_t(width), 7, 0xC3);
        DrawRingPattern(surface.layout, width, 7, 2);
        for (int32_t y = 0; y < 7; ++y) {
            for (int32_t x = 0; x < width; ++x)
                ASSERT_EQ(uint32_t(RingIntensity(x - width / 2, y - 3, 2)) << 9, surface.Pixel32(x, y))
                    << "(" << x << ", " << y << ")";
        }
    }
}

// Known writers are compiled into the loop; a writer that merely forwards to
// them is called through its pointer. Both must leave the same bytes.
void ForwardTo888(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    PlotPixel888(layout, x, y, colour);
}

void ForwardToMasked(const PixelLayout& layout, int32_t x, int32_t y, uint32_t colour)
{
    PlotPixelMasked(layout, x, y, colour);
}

TEST(DrawRingPattern, InlinedWritersMatchTheWritersCalledThroughTheirPointer)
{
    const struct {
        const char* name;
        uint32_t bitCount, red, green, blue;
    } formats[] = {
        {"X8R8G8B8", 32, 0x00FF0000, 0x0000FF00, 0x000000FF},
        {"R8G8B8", 24, 0x00FF0000, 0x0000FF00, 0x000000FF},
        {"R5G6B5", 16, 0xF800, 0x07E0, 0x001F},
        {"X1R5G5B5", 16, 0x7C00, 0x03E0, 0x001F},
    };
    // Sets bit 15 of every X1R5G5B5 pixel, which must survive.
    const uint8_t kPlaceholder = 0xC3;
    const struct {
        int32_t width, height;
        uint32_t surfaceWidth, surfaceHeight;
    } sizes[] = {{37, 24, 37, 24}, {37, 24, 20, 30}, {8, 8, 9, 9}, {0, 0, 1, 1}};
    for (const auto& f : formats) {
        for (const auto& s : sizes) {
            SCOPED_TRACE(testing::Message() << f.name << ", " << s.width << "x" << s.height << " on "
                                            << s.surfaceWidth << "x" << s.surfaceHeight);
            Surface inlined(f.bitCount, f.red, f.green, f.blue, s.surfaceWidth, s.surfaceHeight, kPlaceholder);
            Surface called(f.bitCount, f.red, f.green, f.blue, s.surfaceWidth, s.surfaceHeight, kPlaceholder);
            called.layout.pfnPlotPixel = called.layout.pfnPlotPixel == PlotPixel888 ? ForwardTo888 : ForwardToMasked;
            DrawRingPattern(inlined.layout, s.width, s.height, 3);
            DrawRingPattern(called.layout, s.width, s.height, 3);
            EXPECT_EQ(called.memory, inlined.memory);
            EXPECT_NE(std::vector<uint8_t>(called.memory.size(), kPlaceholder), called.memory);
        }
    }
}

} // namespace
