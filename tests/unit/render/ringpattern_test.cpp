#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "machinehasavx2.h"
#include "machinehassse2.h"
#include "memorysurface.h"
#include "ringpattern.h"

namespace {

// Whether the machine can run the path, as told by the system rather than
// by the renderer.
bool MachineCanRun(RingPath path)
{
    return path == RingPath::kBase || (path == RingPath::kSse2 ? MachineHasSse2() : MachineHasAvx2());
}

const char* PathName(RingPath path)
{
    return path == RingPath::kAvx2 ? "Avx2" : path == RingPath::kSse2 ? "Sse2" : "Base";
}

// Runs a test on each of the renderer's paths, base, SSE2 and AVX2. A path is
// skipped only where the machine cannot run it.
class RingPathTest : public testing::TestWithParam<RingPath> {
protected:
    void SetUp() override
    {
        if (!MachineCanRun(GetParam()))
            GTEST_SKIP() << "the system says this machine cannot run " << PathName(GetParam()) << " code";
        m_ownPath = RingPathInUse();
        ASSERT_EQ(GetParam(), UseRingPath(GetParam())) << "the renderer would not take this path";
    }

    // Back to the path in use before.
    void TearDown() override { UseRingPath(m_ownPath); }

private:
    RingPath m_ownPath = RingPath::kSse2;
};

std::string ParamName(const testing::TestParamInfo<RingPath>& info)
{
    return PathName(info.param);
}

const RingPath kEveryPath[] = {RingPath::kBase, RingPath::kSse2, RingPath::kAvx2};

using RingColoursOnEachPath = RingPathTest;
using DrawRingPatternOnEachPath = RingPathTest;
INSTANTIATE_TEST_SUITE_P(, RingColoursOnEachPath, testing::ValuesIn(kEveryPath), ParamName);
INSTANTIATE_TEST_SUITE_P(, DrawRingPatternOnEachPath, testing::ValuesIn(kEveryPath), ParamName);

TEST(RingPathSupported, AgreesWithTheSystem)
{
    EXPECT_TRUE(RingPathSupported(RingPath::kBase));
    EXPECT_EQ(MachineHasSse2(), RingPathSupported(RingPath::kSse2));
    EXPECT_EQ(MachineHasAvx2(), RingPathSupported(RingPath::kAvx2));
}

// A path the machine lacks leaves the widest narrower one that it has; the
// base path is always there.
TEST(UseRingPath, TakesTheWidestSupportedPathUpToTheOneAskedFor)
{
    const RingPath own = RingPathInUse();
    EXPECT_STREQ("Base", PathName(UseRingPath(RingPath::kBase)));
    EXPECT_STREQ("Base", PathName(RingPathInUse()));
    EXPECT_STREQ(MachineHasSse2() ? "Sse2" : "Base", PathName(UseRingPath(RingPath::kSse2)));
    EXPECT_STREQ(MachineHasAvx2() ? "Avx2" : MachineHasSse2() ? "Sse2" : "Base", PathName(UseRingPath(RingPath::kAvx2)));
    UseRingPath(own);
}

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
        {76, 0, -15, 129},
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

TEST_P(RingColoursOnEachPath, AreEachPointsIntensityShiftedBy9)
{
    // Offsets where dx * dx + dy * dy, or its square, wraps past 32 bits;
    // counts around the runs of four and eight points.
    const int32_t firstDxs[] = {0, 1, 5, 215, 4093, 46339, 65533, 70001};
    const int32_t dys[] = {0, 1, 300, 46341, 70000};
    uint32_t colours[19];
    for (const int32_t firstDx : firstDxs) {
        for (const int32_t dy : dys) {
            for (const int32_t shift : {0, 17, 25, 31}) {
                for (const int32_t count : {0, 1, 3, 4, 5, 7, 8, 9, 19}) {
                    std::memset(colours, 0xA5, sizeof colours);
                    RingColours(firstDx, dy, shift, count, colours);
                    for (int32_t i = 0; i < 19; ++i) {
                        const uint32_t expected = i < count ? uint32_t(RingIntensity(firstDx + i, dy, shift)) << 9
                                                            : 0xA5A5A5A5u;
                        ASSERT_EQ(expected, colours[i]) << "dx " << firstDx + i << ", dy " << dy << ", shift "
                                                        << shift << ", " << i << " of " << count;
                    }
                }
            }
        }
    }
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

using Format = MemorySurface::Format;

TEST_P(DrawRingPatternOnEachPath, GivesEveryPixelTheColourOfItsDistanceFromTheCentre)
{
    for (const int32_t width : {9, 10}) {
        SCOPED_TRACE(width);
        MemorySurface surface(kX8R8G8B8, uint32_t(width), 7, 5);
        DrawRingPattern(surface.layout, width, 7, 2);
        for (int32_t y = 0; y < 7; ++y) {
            for (int32_t x = 0; x < width; ++x)
                ASSERT_EQ(uint32_t(RingIntensity(x - width / 2, y - 3, 2)) << 9, surface.Pixel32(x, y))
                    << "(" << x << ", " << y << ")";
        }
    }
}

// Every point of the quadrant, call by call in the order that a writer
// unknown to the renderer receives, through the layout's own writer: the
// bytes that every surface must end up with, whatever order gets them there.
void DrawPointByPoint(const PixelLayout& layout, int32_t width, int32_t height, int32_t shift)
{
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    for (int32_t dx = cx; dx >= 0; --dx) {
        for (int32_t dy = cy; dy >= 0; --dy) {
            const uint32_t colour = uint32_t(RingIntensity(dx, dy, shift)) << 9;
            const int32_t points[4][2] = {{cx + dx, cy + dy}, {cx - dx, cy + dy}, {cx - dx, cy - dy}, {cx + dx, cy - dy}};
            for (const auto& p : points) {
                if (uint32_t(p[0]) < layout.sDesc.dwWidth && uint32_t(p[1]) < layout.sDesc.dwHeight)
                    layout.pfnPlotPixel(layout, p[0], p[1], colour);
            }
        }
    }
}

TEST_P(DrawRingPatternOnEachPath, LeavesTheBytesOfEveryPointWrittenInTurn)
{
    const Format formats[] = {
        kX8R8G8B8,
        {"X8B8G8R8", 32, 0x000000FF, 0x0000FF00, 0x00FF0000},
        {"R8G8B8", 24, 0x00FF0000, 0x0000FF00, 0x000000FF},
        {"R5G6B5", 16, 0xF800, 0x07E0, 0x001F},
        {"X1R5G5B5", 16, 0x7C00, 0x03E0, 0x001F},
        {"A4R4G4B4", 16, 0x0F00, 0x00F0, 0x000F},
        {"X1R3G9B3", 16, 0x7000, 0x0FF8, 0x0007},  // a channel wider than 8 bits
        {"A2R10G10B10", 32, 0x3FF00000, 0x000FFC00, 0x000003FF},
    };
    struct Size {
        int32_t width, height;  // of the client area
        uint32_t surfaceWidth, surfaceHeight;
    };
    std::vector<Size> sizes = {
        {0, 0, 0, 0},   {0, 0, 1, 1},    {1, 1, 1, 1},     {2, 2, 2, 2},     {3, 3, 3, 3},
        {0, 5, 1, 5},   {2, 3, 2, 3},    {7, 1, 7, 1},     {1, 9, 1, 9},     {8, 8, 9, 9},
        {37, 24, 37, 24}, {70, 5, 70, 5}, {69, 4, 69, 4},  {64, 3, 65, 3},
        // Surfaces smaller than the client area, down to narrower than its centre,
        // and larger.
        {37, 24, 20, 30}, {33, 17, 16, 40}, {40, 6, 10, 3}, {9, 9, 70, 12},
        // Rows longer than the renderer's runs of 512 points, cut short
        // inside the first run and the second.
        {1101, 3, 1101, 3}, {1100, 2, 1070, 2}, {1100, 2, 40, 3},
    };
    // Runs of eight points cut at each of their pixels: by the right edge of
    // a surface of the client area's size, and by the left edge of a surface
    // narrower than the centre, with both halves cut at once in between.
    for (int32_t width = 16; width < 32; ++width)
        sizes.push_back({width, 2, uint32_t(width), 2});
    for (uint32_t surfaceWidth = 1; surfaceWidth <= 24; ++surfaceWidth)
        sizes.push_back({40, 2, surfaceWidth, 2});
    // Only the shift's low five bits count, of any number the interface takes.
    const int32_t shifts[] = {0, 3, 17, 25, 31, 49, -15};
    for (const auto& f : formats) {
        for (const auto& s : sizes) {
            for (const int32_t padding : {0, 3}) {
                for (const int32_t shift : shifts) {
                    SCOPED_TRACE(testing::Message() << f.name << ", " << s.width << "x" << s.height << " on "
                                                    << s.surfaceWidth << "x" << s.surfaceHeight << ", padding "
                                                    << padding << ", shift " << shift);
                    MemorySurface drawn(f, s.surfaceWidth, s.surfaceHeight, padding);
                    MemorySurface expected(f, s.surfaceWidth, s.surfaceHeight, padding);
                    DrawRingPattern(drawn.layout, s.width, s.height, int8_t(shift));
                    DrawPointByPoint(expected.layout, s.width, s.height, shift);
                    ASSERT_EQ(expected.Bytes(), drawn.Bytes());
                }
            }
        }
    }
}

} // namespace

namespace {

// Each kind of stores on each path: the stores a test names, or the choice
// by size, which these small frames leave cached.
struct PathAndStores {
    RingPath path;
    RingStores stores;
};

class RingStoresTest : public testing::TestWithParam<PathAndStores> {
protected:
    void SetUp() override
    {
        if (!MachineCanRun(GetParam().path))
            GTEST_SKIP() << "the system says this machine cannot run " << PathName(GetParam().path) << " code";
        m_ownPath = RingPathInUse();
        ASSERT_EQ(GetParam().path, UseRingPath(GetParam().path)) << "the renderer would not take this path";
        UseRingStores(GetParam().stores);
    }

    void TearDown() override
    {
        UseRingStores(RingStores::kBySize);
        UseRingPath(m_ownPath);
    }

private:
    RingPath m_ownPath = RingPath::kSse2;
};

std::string Name(const PathAndStores& p)
{
    const char* stores = p.stores == RingStores::kCached ? "Cached" : p.stores == RingStores::kStreamed ? "Streamed" : "BySize";
    return std::string(PathName(p.path)) + stores;
}

void PrintTo(const PathAndStores& p, std::ostream* out)
{
    *out << Name(p);
}

std::string PathAndStoresName(const testing::TestParamInfo<PathAndStores>& info)
{
    return Name(info.param);
}

INSTANTIATE_TEST_SUITE_P(, RingStoresTest,
                         testing::Values(PathAndStores{RingPath::kBase, RingStores::kCached},
                                         PathAndStores{RingPath::kBase, RingStores::kStreamed},
                                         PathAndStores{RingPath::kBase, RingStores::kBySize},
                                         PathAndStores{RingPath::kSse2, RingStores::kCached},
                                         PathAndStores{RingPath::kSse2, RingStores::kStreamed},
                                         PathAndStores{RingPath::kSse2, RingStores::kBySize},
                                         PathAndStores{RingPath::kAvx2, RingStores::kCached},
                                         PathAndStores{RingPath::kAvx2, RingStores::kStreamed},
                                         PathAndStores{RingPath::kAvx2, RingStores::kBySize}),
                         PathAndStoresName);

TEST_P(RingStoresTest, LeaveTheBytesOfEveryPointWrittenInTurnOnOddSurfaces)
{
    const struct {
        const char* name;
        int32_t width, height;  // of the client area
        uint32_t surfaceWidth, surfaceHeight;
        int32_t padding;
        uint32_t lineOffset;
    } cases[] = {
        {"odd width, odd centre", 37, 9, 37, 9, 0, 0},
        {"even centre, width no multiple of 8", 44, 10, 44, 10, 0, 0},
        {"width one past 16", 17, 6, 17, 6, 0, 48},
        {"width one short of 32", 31, 5, 31, 5, 0, 48},
        {"a row of one pixel", 1, 7, 1, 7, 0, 0},
        {"a column of one pixel", 23, 1, 23, 1, 0, 48},
        {"one pixel", 1, 1, 1, 1, 0, 48},
        {"pitch wider than the row", 40, 8, 40, 8, 52, 0},
        {"pitch wider by a part of a line", 29, 7, 29, 7, 12, 48},
        {"pitch no multiple of the pixel", 1101, 3, 1101, 3, 3, 48},
        {"pitch no multiple of the pixel, 4 past a line", 333, 6, 333, 6, 7, 4},
        {"48 bytes past a line, a row of whole lines and more", 100, 12, 100, 12, 0, 48},
        {"4 bytes past a line", 61, 11, 61, 11, 0, 4},
        {"rows wider than a page", 1501, 4, 1501, 4, 0, 48},
        // Rows wider than the row buffer of 8192 pixels are stored as they
        // are evaluated, whatever stores were asked for.
        {"rows wider than the row buffer", 8203, 5, 8203, 5, 0, 48},
        {"rows wider than the row buffer, cut", 8300, 3, 8250, 3, 4, 4},
        {"surface narrower than the client area", 70, 9, 50, 9, 0, 48},
        {"surface narrower than the centre", 60, 9, 21, 9, 8, 48},
        {"surface larger than the client area", 30, 6, 45, 11, 4, 48},
    };
    for (const auto& c : cases) {
        for (const int32_t shift : {0, 17, 31}) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << c.width << "x" << c.height << " on "
                                            << c.surfaceWidth << "x" << c.surfaceHeight << ", padding "
                                            << c.padding << ", " << c.lineOffset << " past a line, shift "
                                            << shift);
            MemorySurface drawn(kX8R8G8B8, c.surfaceWidth, c.surfaceHeight, c.padding, c.lineOffset);
            MemorySurface expected(kX8R8G8B8, c.surfaceWidth, c.surfaceHeight, c.padding, c.lineOffset);
            DrawRingPattern(drawn.layout, c.width, c.height, int8_t(shift));
            DrawPointByPoint(expected.layout, c.width, c.height, shift);
            ASSERT_EQ(expected.Bytes(), drawn.Bytes());
        }
    }
}

TEST_P(RingStoresTest, AreTheOnesNamedWhereTheSurfaceAllowsThem)
{
    MemorySurface surface(kX8R8G8B8, 40, 8, 4, 48);
    // The streamed stores are SSE2's: the base path caches.
    const bool streamed = GetParam().stores == RingStores::kStreamed && GetParam().path != RingPath::kBase;
    const RingStores expected = streamed ? RingStores::kStreamed : RingStores::kCached;
    EXPECT_EQ(expected, RingStoresFor(surface.layout, 40));

    // Rows that overlap, and rows wider than the streamed stores' buffer of
    // 8192 pixels, are always cached.
    PixelLayout overlapping = surface.layout;
    overlapping.nPitch = 4 * 40 - 4;
    EXPECT_EQ(RingStores::kCached, RingStoresFor(overlapping, 40));
    PixelLayout wide = surface.layout;
    wide.sDesc.dwWidth = 8193;
    wide.nPitch = 4 * 8193;
    EXPECT_EQ(RingStores::kCached, RingStoresFor(wide, 8193));
}

const MemorySurface::Format kR5G6B5 = {"R5G6B5", 16, 0xF800, 0x07E0, 0x001F};

// The cache a frame is weighed against, named by the test, and the frames'
// choice with it anew; the one the renderer had, found back afterwards.
class FramesStores : public testing::Test {
protected:
    void SetUp() override
    {
        m_own = RingCacheBytes();
        // A quarter of 4 MiB is 1 MiB: frames from 512 KiB to 2 MiB are tried.
        SetRingCacheBytes(4u << 20);
    }
    void TearDown() override
    {
        UseRingStores(RingStores::kBySize);
        SetRingCacheBytes(m_own);
    }

    // Draws a frame at the surface's size, checks its bytes and reports its time.
    static void DrawAndCheck(MemorySurface& drawn, MemorySurface& expected, double seconds)
    {
        const int32_t width = int32_t(drawn.layout.sDesc.dwWidth), height = int32_t(drawn.layout.sDesc.dwHeight);
        DrawRingPattern(drawn.layout, width, height, 17);
        ASSERT_EQ(expected.Bytes(), drawn.Bytes());
        RingFrameTook(seconds);
    }

private:
    uint64_t m_own = 0;
};

// The frame weighed is the pitch times the height, not the pixels: rows of
// 256 pixels (1 KiB) 8 KiB apart.
TEST_F(FramesStores, WeighTheFramesPitchTimesItsHeight)
{
    const struct {
        const char* name;
        uint32_t height;
        RingStores stores;
    } cases[] = {
        {"63 rows, 504 KiB, under half", 63, RingStores::kCached},
        {"64 rows, 512 KiB, tried, cached first", 64, RingStores::kCached},
        {"256 rows, 2 MiB, tried, cached first", 256, RingStores::kCached},
        {"257 rows, over twice", 257, RingStores::kStreamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySurface drawn(kX8R8G8B8, 256, c.height, 7168, 48);
        ASSERT_EQ(8192, drawn.layout.nPitch);
        EXPECT_EQ(c.stores, RingStoresFor(drawn.layout, 256));
    }
}

// A frame between the bounds: ten frames cached, six streamed, then the
// faster kind; every frame with the bytes drawn point by point.
TEST_F(FramesStores, AreTriedOnTheFramesAndTheFasterKept)
{
    for (const bool streamedFaster : {true, false}) {
        SCOPED_TRACE(streamedFaster ? "streamed faster" : "cached faster");
        LookAgainAtRingStores();
        // 1.25 MiB: 160 rows 8 KiB apart.
        MemorySurface drawn(kX8R8G8B8, 2040, 160, 32, 48);
        MemorySurface expected(kX8R8G8B8, 2040, 160, 32, 48);
        DrawPointByPoint(expected.layout, 2040, 160, 17);
        for (int i = 0; i < 16; ++i) {
            const bool streamed = i >= 10;
            ASSERT_EQ(streamed ? RingStores::kStreamed : RingStores::kCached, RingStoresFor(drawn.layout, 2040))
                << "frame " << i;
            DrawAndCheck(drawn, expected, streamed == streamedFaster ? 2e-3 : 3e-3);
        }
        const RingStores faster = streamedFaster ? RingStores::kStreamed : RingStores::kCached;
        EXPECT_EQ(faster, RingStoresFor(drawn.layout, 2040));
        DrawAndCheck(drawn, expected, 2e-3);
        EXPECT_EQ(faster, RingStoresFor(drawn.layout, 2040));
    }
}

// Frames whose stores a test names, and frames of another format, teach
// the choice nothing; LookAgainAtRingStores starts a trial anew.
TEST_F(FramesStores, LearnOnlyFromTheFramesTheyChose)
{
    MemorySurface drawn(kX8R8G8B8, 2040, 160, 32, 48);
    MemorySurface expected(kX8R8G8B8, 2040, 160, 32, 48);
    DrawPointByPoint(expected.layout, 2040, 160, 17);
    MemorySurface drawn16(kR5G6B5, 2040, 160, 32, 48);
    for (int i = 0; i < 20; ++i) {
        UseRingStores(i % 2 ? RingStores::kStreamed : RingStores::kCached);
        DrawAndCheck(drawn, expected, 1e-3);
        UseRingStores(RingStores::kBySize);
        DrawRingPattern(drawn16.layout, 2040, 160, 17);
        RingFrameTook(1e-3);
        RingFrameTook(1e-3);
    }
    for (int i = 0; i < 10; ++i)
        DrawAndCheck(drawn, expected, 2e-3);
    EXPECT_EQ(RingStores::kStreamed, RingStoresFor(drawn.layout, 2040));
    for (int i = 0; i < 6; ++i)
        DrawAndCheck(drawn, expected, 3e-3);
    EXPECT_EQ(RingStores::kCached, RingStoresFor(drawn.layout, 2040));

    LookAgainAtRingStores();
    for (int i = 0; i < 10; ++i)
        DrawAndCheck(drawn, expected, 3e-3);
    EXPECT_EQ(RingStores::kStreamed, RingStoresFor(drawn.layout, 2040));
}

} // namespace
