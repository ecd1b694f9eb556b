/*
 * Draws one frame's worth of pixels per case, by the rings' several ways and by plain writes to
 * measure them against, and prints the seconds that a caller passes in; it reads no clock itself.
 * The constructor prepares the surfaces and the frame's centre row, Run carries out one case,
 * DirectMatchesRing checks that the 32-bit ways give the same bytes, and Report prints times and
 * ratios. Cases that name a kind of stores or a path change a setting outside the object and reset
 * it afterwards, so that the next case does not inherit it.
 */
#include "ringcomparison.h"

#include <emmintrin.h>

#include <cstdio>
#include <cstring>

#include "directrings.h"
#include "plainwrite.h"
#include "ringpattern.h"
#include "ringstorechoice.h"

namespace {

// The cold surfaces together hold at least this many times the cache.
const uint64_t kColdOverCache = 2;

// Keeps the compiler from merging the rows' stores into the last row's.
void KeepStores(void* p)
{
    // An empty instruction that claims to use p and to touch memory, so the compiler must have the
    // bytes written by this point.
    __asm__ volatile("" : : "r"(p) : "memory");
}

const char* StoresName(RingStores stores)
{
    return stores == RingStores::kStreamed ? "streamed" : "cached";
}

} // namespace

RingComparison::RingComparison(int32_t width, int32_t height)
    : m_nWidth(width),
      m_nHeight(height),
      m_surface32(width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF),
      m_surface16(width, height, 16, 0xF800, 0x07E0, 0x001F),
      m_frameRow(size_t(width)),
      m_oneRow(width, 1, 32, 0x00FF0000, 0x0000FF00, 0x000000FF),
      m_oneRowLayout(m_oneRow.Layout())
{
    // The rings have to be drawn before their centre row is copied, since that row is the source
    // of the plain writes.
    DrawRingPattern(m_surface32.Layout(), width, height, kShift);
    std::memcpy(m_frameRow.data(), m_surface32.Bits() + size_t(height / 2) * 4 * size_t(width), 4 * size_t(width));
    // With pitch 0 row y starts at pBits + y * 0, so all the rows land in the single row that
    // m_oneRow owns, while the description still claims the full height.
    m_oneRowLayout.nPitch = 0;
    m_oneRowLayout.sDesc.dwHeight = uint32_t(height);
    const uint64_t coldBytes = kColdOverCache * RingCacheBytes();
    // Adds surfaces until they hold twice the cache, and at least two, so that no two cold cases
    // in a row get the same one. For 1920x1080, 8,294,400 bytes each, and a cache of 33,554,432
    // bytes the goal is 67,108,864: eight surfaces fall short at 66,355,200, so there are nine.
    // The cache size is read here once; setting it after construction does not change their
    // number.
    for (uint64_t bytes = 0; bytes < coldBytes || m_cold.size() < 2; bytes += m_surface32.Size())
        m_cold.push_back(std::make_unique<BenchSurface>(width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF));
}

const char* RingComparison::CaseName(Case c)
{
    switch (c) {
    case kRing888: return "ring/PlotPixel888-32bit";
    case kRingMasked: return "ring/PlotPixelMasked-R5G6B5";
    case kRing888Sse2: return "ring-sse2/PlotPixel888-32bit";
    case kRing888Base: return "ring-base/PlotPixel888-32bit";
    case kRingMaskedBase: return "ring-base/PlotPixelMasked-R5G6B5";
    case kDirect: return "direct-32bit";
    case kFill: return "fill-32bit";
    case kFillFrameBytes: return "fill-frame-bytes-32bit";
    case kLimit: return "limit-nt-stores-32bit";
    case kRingCached: return "ring-cached-32bit";
    case kRingStreamed: return "ring-streamed-32bit";
    case kRingCold: return "cold/ring-32bit";
    case kFillCold: return "cold/fill-frame-bytes-32bit";
    case kLimitCold: return "cold/limit-nt-stores-32bit";
    case kRingCachedCold: return "cold/ring-cached-32bit";
    case kRingStreamedCold: return "cold/ring-streamed-32bit";
    case kRingInL1: return "L1/ring-one-row-32bit";
    case kStoresInL1: return "L1/stores-one-row-32bit";
    case kMemcpyInL1: return "L1/memcpy-one-row-32bit";
    default: return "?";
    }
}

std::string RingComparison::SizeText() const
{
    return std::to_string(m_nWidth) + "x" + std::to_string(m_nHeight);
}

// The named stores hold for this one drawing; without the reset, the cases that leave the choice
// to the size would inherit them.
void RingComparison::DrawRings(const PixelLayout& layout, int stores) const
{
    UseRingStores(RingStores(stores));
    DrawRingPattern(layout, m_nWidth, m_nHeight, kShift);
    UseRingStores(RingStores::kBySize);
}

// Every row gets the frame's centre row with ordinary stores: the plain
// fill of the bytes a frame has.
void RingComparison::FillFrameBytes(BenchSurface& surface) const
{
    WriteRowIntoEveryRow(surface.Layout(), m_frameRow.data(), m_nWidth, m_nHeight, PlainStores::kOrdinary);
}

// The same bytes in address order with non-temporal stores, 16 bytes to a
// store, and one fence: what writing the frame past the cache costs.
void RingComparison::StoreFrameBytesPastTheCache(BenchSurface& surface) const
{
    WriteRowIntoEveryRow(surface.Layout(), m_frameRow.data(), m_nWidth, m_nHeight, PlainStores::kNonTemporal);
}

// A plain loop of 16-byte stores of the frame's bytes, as many as the
// frame has, every row into the one row.
void RingComparison::StoreFrameBytesIntoOneRow()
{
    // Whole groups of four pixels: a width of 1366 gives 341 vectors, or 1364 pixels, and leaves
    // two pixels, 8 bytes, for the memcpy after the loop.
    const int32_t vectors = m_nWidth / 4;
    const __m128i* const from = reinterpret_cast<const __m128i*>(m_frameRow.data());
    for (int32_t y = 0; y < m_nHeight; ++y) {
        __m128i* const to = reinterpret_cast<__m128i*>(m_oneRow.Bits());
        for (int32_t i = 0; i < vectors; ++i)
            _mm_storeu_si128(to + i, _mm_loadu_si128(from + i));
        // Bits() counts in bytes and m_frameRow in pixels, hence 16 and 4 per vector for the same
        // place. A width divisible by four copies nothing here.
        std::memcpy(m_oneRow.Bits() + 16 * vectors, m_frameRow.data() + 4 * vectors,
                    4 * size_t(m_nWidth - 4 * vectors));
        KeepStores(m_oneRow.Bits());
    }
}

// Goes round in turn, so the surface handed out is the one unused for longest; the writes to the
// others in between are what push its bytes out of the cache.
BenchSurface& RingComparison::NextColdSurface()
{
    BenchSurface& surface = *m_cold[m_nNextCold];
    m_nNextCold = (m_nNextCold + 1) % m_cold.size();
    return surface;
}

// One call does one frame of work and clears nothing first: the hot cases write over the same
// surface again and again, the cold ones move on to the next.
void RingComparison::Run(Case c)
{
    switch (c) {
    case kRing888:
        DrawRingPattern(m_surface32.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kRingMasked:
        DrawRingPattern(m_surface16.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kRing888Sse2:
        // The path that a processor without AVX2 takes.
        DrawOnPath(RingPath::kSse2, m_surface32);
        break;
    case kRing888Base:
        // The path that a processor without SSE2 takes.
        DrawOnPath(RingPath::kBase, m_surface32);
        break;
    case kRingMaskedBase:
        DrawOnPath(RingPath::kBase, m_surface16);
        break;
    case kDirect:
        DrawRingsDirect(m_surface32.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kFill:
        std::memset(m_surface32.Bits(), 0, m_surface32.Size());
        break;
    case kFillFrameBytes:
        FillFrameBytes(m_surface32);
        break;
    case kLimit:
        StoreFrameBytesPastTheCache(m_surface32);
        break;
    case kRingCached:
        DrawRings(m_surface32.Layout(), int(RingStores::kCached));
        break;
    case kRingStreamed:
        DrawRings(m_surface32.Layout(), int(RingStores::kStreamed));
        break;
    case kRingCold:
        DrawRingPattern(NextColdSurface().Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kFillCold:
        FillFrameBytes(NextColdSurface());
        break;
    case kLimitCold:
        StoreFrameBytesPastTheCache(NextColdSurface());
        break;
    case kRingCachedCold:
        DrawRings(NextColdSurface().Layout(), int(RingStores::kCached));
        break;
    case kRingStreamedCold:
        DrawRings(NextColdSurface().Layout(), int(RingStores::kStreamed));
        break;
    case kRingInL1:
        DrawRingPattern(m_oneRowLayout, m_nWidth, m_nHeight, kShift);
        break;
    case kStoresInL1:
        StoreFrameBytesIntoOneRow();
        break;
    case kMemcpyInL1:
        for (int32_t y = 0; y < m_nHeight; ++y)
            std::memcpy(m_oneRow.Bits(), m_frameRow.data(), 4 * size_t(m_nWidth));
        break;
    default:
        break;
    }
}

// The path stays set after the drawing, so it is saved and restored; otherwise the later cases
// would run on this one too.
void RingComparison::DrawOnPath(RingPath path, const BenchSurface& surface) const
{
    // Then back to the path in use.
    const RingPath own = RingPathInUse();
    UseRingPath(path);
    DrawRingPattern(surface.Layout(), m_nWidth, m_nHeight, kShift);
    UseRingPath(own);
}

// Takes kRing888's bytes, drawn over zeros, as the reference. Each other way draws over 0xA5, so a
// pixel that it leaves out keeps that value instead of the previous case's right one, and the
// comparison fails. The first mismatch ends the check. The 16-bit cases are left out, as their
// bytes are in another format.
bool RingComparison::DirectMatchesRing()
{
    Run(kFill);
    Run(kRing888);
    const std::vector<uint8_t> ring(m_surface32.Bits(), m_surface32.Bits() + m_surface32.Size());
    for (const Case c : {kRing888Sse2, kRing888Base, kDirect, kRingCached, kRingStreamed}) {
        std::memset(m_surface32.Bits(), 0xA5, ring.size());
        Run(c);
        if (std::memcmp(m_surface32.Bits(), ring.data(), ring.size()) != 0)
            return false;
    }
    return true;
}

void RingComparison::Report(const double seconds[kCaseCount], const char* where) const
{
    const std::string size = SizeText();
    const uint64_t frameBytes = m_surface32.Size();
    // Frames from half this edge to twice it are reported as tried both ways: an edge of 8 MiB
    // prints the byte counts of 4 and 16 MiB.
    const uint64_t edge = LargestCachedFrameBytes(RingCacheBytes());
    std::printf("stores at %s%s before any frame is timed: %s (frame %llu bytes; cache %llu bytes, frames "
                "from %llu to %llu tried both ways, larger ones streamed; %zu cold surfaces)\n",
                size.c_str(), where, StoresName(RingStoresFor(m_surface32.Layout(), m_nWidth)),
                (unsigned long long)frameBytes, (unsigned long long)RingCacheBytes(), (unsigned long long)(edge / 2),
                (unsigned long long)(2 * edge), m_cold.size());
    // A case left out (by a benchmark filter) has no time and no ratios.
    const double pixels = double(m_nWidth) * double(m_nHeight);
    // At 1920x1080, which is 2,073,600 pixels, 0.002 seconds print as 2.000 ms and 0.965 ns/pixel.
    for (int c = 0; c < kCaseCount; ++c) {
        if (seconds[c] > 0)
            std::printf("%-10s %-32s %9.3f ms %7.3f ns/pixel\n", size.c_str(), CaseName(Case(c)), seconds[c] * 1e3,
                        seconds[c] * 1e9 / pixels);
    }
    // Each ratio is the time of `over` divided by that of `under`: 3 ms against 2 ms prints 1.50,
    // so above 1 the first named is the slower.
    const struct {
        const char* name;
        Case over, under;
    } ratios[] = {
        {"ring/direct", kRing888, kDirect},
        {"ring-masked/direct", kRingMasked, kDirect},
        {"ring-masked/ring", kRingMasked, kRing888},
        {"ring-sse2/direct", kRing888Sse2, kDirect},
        {"ring-sse2/ring", kRing888Sse2, kRing888},
        {"ring-base/direct", kRing888Base, kDirect},
        {"ring-base/ring-sse2", kRing888Base, kRing888Sse2},
        {"ring-masked-base/ring-masked", kRingMaskedBase, kRingMasked},
        {"ring/fill", kRing888, kFill},
        {"direct/fill", kDirect, kFill},
        {"ring/fill hot", kRing888, kFillFrameBytes},
        {"ring/limit hot", kRing888, kLimit},
        {"ring-cached/limit hot", kRingCached, kLimit},
        {"ring-streamed/limit hot", kRingStreamed, kLimit},
        {"fill/limit hot", kFillFrameBytes, kLimit},
        {"ring/fill cold", kRingCold, kFillCold},
        {"ring/limit cold", kRingCold, kLimitCold},
        {"ring-cached/limit cold", kRingCachedCold, kLimitCold},
        {"ring-streamed/limit cold", kRingStreamedCold, kLimitCold},
        {"fill/limit cold", kFillCold, kLimitCold},
        {"ring/stores in L1", kRingInL1, kStoresInL1},
        {"ring/memcpy in L1", kRingInL1, kMemcpyInL1},
    };
    for (const auto& r : ratios) {
        // Both times must be there, which also keeps a zero out of the divisor.
        if (seconds[r.over] > 0 && seconds[r.under] > 0)
            std::printf("%s at %s%s: %.2f\n", r.name, size.c_str(), where, seconds[r.over] / seconds[r.under]);
    }
}
