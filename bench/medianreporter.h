#pragma once
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report of the medians only, plain text; it also keeps each
// benchmark's median real time so that ratios can be printed after the run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Median seconds per iteration of the named benchmark; 0 when it did not run.
    double MedianSeconds(const std::string& name) const;

private:
    std::map<std::string, double> m_medians;
};
