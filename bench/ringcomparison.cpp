/*
 * Draws the same rings in several ways on surfaces of one size, checks that the 32-bit ways agree,
 * and prints their times. Run is the single entry to each case, used both by the timing programs
 * and by the check. The 32-bit cases share one surface, so each overwrites what the one before it
 * left. Report measures nothing itself and works only from the seconds handed to it.
 */
#include "ringcomparison.h"

#include <cstdio>
#include <cstring>

#include "directrings.h"
#include "ringpattern.h"

// One surface has eight bits per channel, the other five, six and five, so that the ring pattern
// meets both pixel formats.
RingComparison::RingComparison(int32_t width, int32_t height)
    : m_nWidth(width),
      m_nHeight(height),
      m_surface32(width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF),
      m_surface16(width, height, 16, 0xF800, 0x07E0, 0x001F)
{
}

const char* RingComparison::CaseName(Case c)
{
    switch (c) {
    case kRing888: return "ring/PlotPixel888-32bit";
    case kRingMasked: return "ring/PlotPixelMasked-R5G6B5";
    case kRing888Sse2: return "ring-sse2/PlotPixel888-32bit";
    case kDirect: return "direct-32bit";
    case kFill: return "fill-32bit";
    default: return "?";
    }
}

std::string RingComparison::SizeText() const
{
    return std::to_string(m_nWidth) + "x" + std::to_string(m_nHeight);
}

void RingComparison::Run(Case c)
{
    switch (c) {
    case kRing888:
        DrawRingPattern(m_surface32.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kRingMasked:
        DrawRingPattern(m_surface16.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kRing888Sse2: {
        // The path that a processor without AVX2 takes, then back to the
        // one in use.
        const RingPath own = RingPathInUse();
        UseRingPath(RingPath::kSse2);
        DrawRingPattern(m_surface32.Layout(), m_nWidth, m_nHeight, kShift);
        // Without this the later ring cases would stay on the SSE2 path. Both switches fall within
        // the time measured for this case.
        UseRingPath(own);
        break;
    }
    case kDirect:
        DrawRingsDirect(m_surface32.Layout(), m_nWidth, m_nHeight, kShift);
        break;
    case kFill:
        std::memset(m_surface32.Bits(), 0, m_surface32.Bytes().size());
        break;
    default:
        break;
    }
}

bool RingComparison::DirectMatchesRing()
{
    // Clears the surface first, so that a byte the ring pattern leaves unwritten counts as 0 in
    // the reference.
    Run(kFill);
    Run(kRing888);
    // A copy, because the cases compared with it draw into the same surface.
    const std::vector<uint8_t> ring = m_surface32.Bytes();
    for (const Case c : {kRing888Sse2, kDirect}) {
        // A byte that a case fails to write keeps 0xA5 and shows up as a difference wherever the
        // reference holds another value.
        std::memset(m_surface32.Bits(), 0xA5, ring.size());
        Run(c);
        if (m_surface32.Bytes() != ring)
            return false;
    }
    return true;
}

void RingComparison::Report(const double seconds[kCaseCount], const char* where) const
{
    // A case left out (by a benchmark filter) has no time and no ratios.
    const std::string size = SizeText();
    // At 1920x1080 this is 2,073,600, so a frame of 4.147 ms comes to 2 ns per pixel.
    const double pixels = double(m_nWidth) * double(m_nHeight);
    for (int c = 0; c < kCaseCount; ++c) {
        if (seconds[c] > 0)
            std::printf("%-10s %-28s %9.3f ms %7.3f ns/pixel\n", size.c_str(), CaseName(Case(c)), seconds[c] * 1e3,
                        seconds[c] * 1e9 / pixels);
    }
    const struct {
        const char* name;
        Case over, under;
    } ratios[] = {
        {"ring/direct", kRing888, kDirect},
        {"ring-masked/direct", kRingMasked, kDirect},
        {"ring-masked/ring", kRingMasked, kRing888},
        {"ring-sse2/direct", kRing888Sse2, kDirect},
        {"ring-sse2/ring", kRing888Sse2, kRing888},
        {"ring/fill", kRing888, kFill},
        {"direct/fill", kDirect, kFill},
    };
    for (const auto& r : ratios) {
        // Both times must be present, which also rules out a division by zero; 6 ms over 12 ms
        // prints 0.50.
        if (seconds[r.over] > 0 && seconds[r.under] > 0)
            std::printf("%s at %s%s: %.2f\n", r.name, size.c_str(), where, seconds[r.over] / seconds[r.under]);
    }
}
