// Windows timing program: the same comparison as the host benchmark, timed
// with the standard clock so that it runs under Wine without further support.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ringcomparison.h"

namespace {

const int kSamples = 11;
const double kSampleSeconds = 0.02;

// Seconds per frame: frames are run in batches of at least kSampleSeconds, and
// the median batch counts.
double MedianSeconds(RingComparison& comparison, RingComparison::Case c)
{
    using Clock = std::chrono::steady_clock;
    comparison.Run(c);
    std::vector<double> samples;
    for (int i = 0; i < kSamples; ++i) {
        const Clock::time_point start = Clock::now();
        int frames = 0;
        double elapsed = 0.0;
        do {
            comparison.Run(c);
            ++frames;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < kSampleSeconds);
        samples.push_back(elapsed / frames);
    }
    std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
    return samples[kSamples / 2];
}

} // namespace

int main()
{
    const int32_t sizes[][2] = {{1920, 1080}, {640, 480}};
    std::printf("Medians of %d samples of at least %.0f ms:\n", kSamples, kSampleSeconds * 1e3);
    for (const auto& size : sizes) {
        RingComparison comparison(size[0], size[1]);
        if (!comparison.DirectMatchesRing()) {
            std::fprintf(stderr, "%s: the direct evaluator and the ring pattern differ\n",
                         comparison.SizeText().c_str());
            return 1;
        }
        double seconds[RingComparison::kCaseCount];
        for (int c = 0; c < RingComparison::kCaseCount; ++c)
            seconds[c] = MedianSeconds(comparison, RingComparison::Case(c));
        comparison.Report(seconds);
    }
    return 0;
}
