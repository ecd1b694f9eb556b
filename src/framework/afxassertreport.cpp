/*
 * Formats a failed assertion as one line for the debugger and standard error, and registers that
 * function through SetAssertReport.
 */
#include "afxassertreport.h"

#include <windows.h>

#include <cstdio>

#include "assertreport.h"

void AfxAssertReport(const char* condition, const char* file, int line)
{
    // wsprintfA, the system's, writes at most 1024 characters.
    char text[1025];
    ::wsprintfA(text, "%s(%d): assertion failed: %s\n", file, line, condition);
    ::OutputDebugStringA(text);
    std::fputs(text, stderr);
}

void AfxInstallAssertReport()
{
    SetAssertReport(&AfxAssertReport);
}
