#pragma once

// The program's assertion report: the failed condition with its place, to the
// debugger output and to standard error. It returns, so the code goes on.
void AfxAssertReport(const char* condition, const char* file, int line);

// Makes AfxAssertReport the report of every VELMORA_ASSERT. The entry routine
// calls it first; test executables may call it themselves.
void AfxInstallAssertReport();
