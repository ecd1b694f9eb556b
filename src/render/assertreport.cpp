/*
 * Routes failed assertions through one replaceable function pointer, which is never null, so
 * ReportAssert calls it unchecked.
 */
#include "assertreport.h"

#include <cstdio>

namespace {

void ReportToStderr(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s(%d): assertion failed: %s\n", file, line, condition);
}

// Initialised before any code runs, so assertions in static constructors report too.
AssertReportFn g_pfnReport = ReportToStderr;

} // namespace

AssertReportFn SetAssertReport(AssertReportFn fn)
{
    AssertReportFn previous = g_pfnReport;
    g_pfnReport = fn ? fn : ReportToStderr;
    return previous;
}

void ReportAssert(const char* condition, const char* file, int line)
{
    g_pfnReport(condition, file, line);
}
