// Windows timing program: the same comparison as the host benchmark, timed
// with the standard clock so that it runs under Wine without further support.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platformsuffix.h"
#include "ringcomparison.h"
#include "ringpattern.h"
#include "systemcache.h"

namespace {

const int kSamples = 11;
const double kSampleSeconds = 0.02;

// Seconds per frame of one case: frames run in a batch of at least kSampleSeconds.
double SampleSeconds(RingComparison& comparison, RingComparison::Case c)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int frames = 0;
    double elapsed = 0.0;
    do {
        comparison.Run(c);
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < kSampleSeconds);
    return elapsed / frames;
}

// The median sample of each case. Samples of the cases take turns, so that a
// change in the machine's load falls on every case alike.
void MedianSeconds(RingComparison& comparison, double seconds[RingComparison::kCaseCount])
{
    std::vector<double> samples[RingComparison::kCaseCount];
    for (int c = 0; c < RingComparison::kCaseCount; ++c)
        comparison.Run(RingComparison::Case(c));
    for (int i = 0; i < kSamples; ++i) {
        for (int c = 0; c < RingComparison::kCaseCount; ++c)
            samples[c].push_back(SampleSeconds(comparison, RingComparison::Case(c)));
    }
    for (int c = 0; c < RingComparison::kCaseCount; ++c) {
        std::vector<double>& s = samples[c];
        std::nth_element(s.begin(), s.begin() + kSamples / 2, s.end());
        seconds[c] = s[kSamples / 2];
    }
}

} // namespace

int main()
{
    // As the program does: the cache that the system describes.
    SetRingCacheBytes(SystemCacheBytes());
    const int32_t sizes[][2] = {{1920, 1080}, {3840, 2160}, {640, 480}};
    std::printf("Medians of %d samples of at least %.0f ms, the cases taking turns:\n", kSamples,
                kSampleSeconds * 1e3);
    for (const auto& size : sizes) {
        RingComparison comparison(size[0], size[1]);
        if (!comparison.DirectMatchesRing()) {
            std::fprintf(stderr, "%s: the ring pattern's paths and the direct evaluator differ\n",
                         comparison.SizeText().c_str());
            return 1;
        }
        double seconds[RingComparison::kCaseCount];
        MedianSeconds(comparison, seconds);
        comparison.Report(seconds, PlatformSuffix());
    }
    return 0;
}
