/*
 * Formats a failed assertion once and writes it to two outputs.
 */
#include "afxassertreport.h"

#include <windows.h>

#include <cstdio>

#include "assertreport.h"

void AfxAssertReport(const char* condition, const char* file, int line)
{
    char text[512];
    // Text over 511 characters is cut, losing its newline.
    std::snprintf(text, sizeof text, "%s(%d): assertion failed: %s\n", file, line, condition);
    ::OutputDebugStringA(text);
    std::fputs(text, stderr);
}

void AfxInstallAssertReport()
{
    SetAssertReport(&AfxAssertReport);
}
