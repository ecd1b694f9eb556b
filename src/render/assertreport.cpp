#include "assertreport.h"

#include <cstdio>

namespace {

// The report in pieces, without printf, which on Windows would bring the
// toolchain's own printf into the program.
void ReportToStderr(const char* condition, const char* file, int line)
{
    char digits[12];
    char* p = digits + sizeof digits;
    *--p = '\0';
    unsigned number = line < 0 ? 0u - unsigned(line) : unsigned(line);
    do {
        *--p = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    if (line < 0)
        *--p = '-';
    std::fputs(file, stderr);
    std::fputc('(', stderr);
    std::fputs(p, stderr);
    std::fputs("): assertion failed: ", stderr);
    std::fputs(condition, stderr);
    std::fputc('\n', stderr);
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
