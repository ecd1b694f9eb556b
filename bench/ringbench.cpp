// Host benchmark: the ring pattern against the direct evaluator and a plain
// fill, with Google Benchmark, followed by the ratios.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "medianreporter.h"
#include "ringcomparison.h"

namespace {

// Gives names such as "1920x1080/direct-32bit". Registration and the lookup after the run both
// build the name here, so the two must keep agreeing or the medians are not found.
std::string BenchName(const RingComparison& comparison, RingComparison::Case c)
{
    return comparison.SizeText() + "/" + RingComparison::CaseName(c);
}

} // namespace

int main(int argc, char** argv)
{
    // Repetitions of all cases run in random order, so that a change in the
    // machine's load falls on every case alike; a flag given later overrides.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Goes right after the program name and so ahead of the user's own flags, which lets those
    // win.
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    // The registered lambdas hold raw pointers to these objects, so they must live until the
    // benchmarks have run. Holding them by unique_ptr also keeps their addresses fixed when the
    // vector grows.
    std::vector<std::unique_ptr<RingComparison>> comparisons;
    comparisons.push_back(std::make_unique<RingComparison>(1920, 1080));
    comparisons.push_back(std::make_unique<RingComparison>(3840, 2160));
    comparisons.push_back(std::make_unique<RingComparison>(640, 480));

    for (const auto& comparison : comparisons) {
        // Checked before anything is timed, since ratios between cases that store different pixels
        // would mean nothing.
        if (!comparison->DirectMatchesRing()) {
            std::fprintf(stderr, "%s: the ring pattern's paths and the direct evaluator differ\n",
                         comparison->SizeText().c_str());
            return 1;
        }
        for (int c = 0; c < RingComparison::kCaseCount; ++c) {
            RingComparison* target = comparison.get();
            const auto which = RingComparison::Case(c);
            benchmark::RegisterBenchmark(BenchName(*target, which).c_str(),
                                         [target, which](benchmark::State& state) {
                                             for (auto _ : state) {
                                                 target->Run(which);
                                                 // Makes the compiler treat memory as read here, so
                                                 // that it cannot drop the stores of a frame that
                                                 // nothing looks at.
                                                 benchmark::ClobberMemory();
                                             }
                                         })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.1)
                ->Repetitions(9)
                ->ReportAggregatesOnly(true);
        }
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nMedians of 9 repetitions:\n");
    for (const auto& comparison : comparisons) {
        double seconds[RingComparison::kCaseCount];
        // A case that a filter left out yields 0, which Report takes as not measured.
        for (int c = 0; c < RingComparison::kCaseCount; ++c)
            seconds[c] = reporter.MedianSeconds(BenchName(*comparison, RingComparison::Case(c)));
        comparison->Report(seconds, "");
    }
    return 0;
}
