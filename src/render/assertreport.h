#pragma once
// Debug assertions that report the failed condition and let the code go on.
// The renderer makes no platform call itself: the framework installs a report
// function that writes to the debugger output; tests install one that records.

typedef void (*AssertReportFn)(const char* condition, const char* file, int line);

// Installs fn as the report (null restores the default, which writes to stderr)
// and returns the report that was installed before.
AssertReportFn SetAssertReport(AssertReportFn fn);

void ReportAssert(const char* condition, const char* file, int line);

#define VELMORA_ASSERT(condition) \
    ((condition) ? (void)0 : ReportAssert(#condition, __FILE__, __LINE__))
