#pragma once
#include <cstdint>
#include <string>

#include "benchsurface.h"

// The side-by-side comparison at one frame size: the ring pattern through
// both writers, through the 32-bit writer also on the SSE2 path, the direct
// evaluator, and a plain fill of the same bytes.
// The host benchmark and the Windows timing program time the same cases and
// print the same report.
class RingComparison {
public:
    enum Case { kRing888, kRingMasked, kRing888Sse2, kDirect, kFill, kCaseCount };

    RingComparison(int32_t width, int32_t height);

    static const char* CaseName(Case c);
    std::string SizeText() const;

    // One frame of the given case.
    void Run(Case c);

    // Whether the direct evaluator and the SSE2 path store exactly the bytes
    // the ring pattern stores through PlotPixel888, so that all do the same work.
    bool DirectMatchesRing();

    // Prints the median time of each case (given in seconds), per frame and
    // per pixel, and their ratios; `where` follows the size in each ratio's
    // line, so that lines from different platforms tell themselves apart.
    void Report(const double seconds[kCaseCount], const char* where) const;

private:
    static const int8_t kShift = 17;

    int32_t m_nWidth;
    int32_t m_nHeight;
    BenchSurface m_surface32;
    BenchSurface m_surface16;
};
