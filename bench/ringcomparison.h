#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "benchsurface.h"
#include "ringpattern.h"

// The side-by-side comparison at one frame size: the ring pattern through
// both writers, through both also on the base path (a processor without
// SSE2), through the 32-bit writer also on the SSE2 path and with
// each kind of stores, the direct evaluator, and the yardsticks: a zero
// fill, a fill with the frame's own bytes and a loop of non-temporal stores
// of them, the store limit. The cold cases write each frame into the next
// of several surfaces that together are larger than the cache, as a frame
// after a present is cold; the cases in L1 write every row into the same
// one row, so that they time the work and not the memory.
// The host benchmark and the Windows timing program time the same cases and
// print the same report.
class RingComparison {
public:
    enum Case {
        kRing888, kRingMasked, kRing888Sse2, kRing888Base, kRingMaskedBase, kDirect, kFill,
        kFillFrameBytes, kLimit, kRingCached, kRingStreamed,
        kRingCold, kFillCold, kLimitCold, kRingCachedCold, kRingStreamedCold,
        kRingInL1, kStoresInL1, kMemcpyInL1,
        kCaseCount
    };

    RingComparison(int32_t width, int32_t height);

    static const char* CaseName(Case c);
    std::string SizeText() const;

    // One frame of the given case.
    void Run(Case c);

    // Whether the direct evaluator, the SSE2 and base paths and both kinds of stores
    // leave exactly the bytes the ring pattern leaves through PlotPixel888,
    // so that all do the same work.
    bool DirectMatchesRing();

    // Prints which stores the ring pattern takes at this size, the median
    // time of each case (given in seconds), per frame and per pixel, and
    // their ratios; `where` follows the size in each ratio's line, so that
    // lines from different platforms tell themselves apart.
    void Report(const double seconds[kCaseCount], const char* where) const;

private:
    static const int8_t kShift = 17;

    void DrawRings(const PixelLayout& layout, int stores) const;
    // The rings on the given path, whatever the processor would take.
    void DrawOnPath(RingPath path, const BenchSurface& surface) const;
    void FillFrameBytes(BenchSurface& surface) const;
    void StoreFrameBytesPastTheCache(BenchSurface& surface) const;
    void StoreFrameBytesIntoOneRow();
    BenchSurface& NextColdSurface();

    int32_t m_nWidth;
    int32_t m_nHeight;
    BenchSurface m_surface32;
    BenchSurface m_surface16;
    // The frame's own centre row: the bytes the fills store into every row.
    std::vector<uint32_t> m_frameRow;
    std::vector<std::unique_ptr<BenchSurface>> m_cold;
    size_t m_nNextCold = 0;
    // One row that every row of the cases in L1 goes into: pitch 0.
    BenchSurface m_oneRow;
    PixelLayout m_oneRowLayout;
};
