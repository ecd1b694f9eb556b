/*
 * Passes only median rows on to the console and stores their times for later lookup by benchmark
 * name.
 */
#include "medianreporter.h"

MedianReporter::MedianReporter() : ConsoleReporter(OO_None) {}

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    std::vector<Run> medians;
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            // Times arrive in the run's own unit: 2.5 with milliseconds is divided by 1000 and
            // stored as 0.0025.
            m_medians[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            medians.push_back(run);
        }
    }
    ConsoleReporter::ReportRuns(medians);
}

double MedianReporter::MedianSeconds(const std::string& name) const
{
    const auto it = m_medians.find(name);
    return it == m_medians.end() ? 0.0 : it->second;
}
