#pragma once
#include <windows.h>

#include <functional>
#include <string>

// A generous limit for waits that end as soon as what they wait for happens.
const DWORD kWaitLimitMs = 15000;

// Polls the condition until it holds, for what another process or the
// platform does in its own time. Empty once it holds; when the limit has
// passed first, says what it waited for and what seen() tells of the last
// look.
std::string WaitUntil(const std::string& what, const std::function<bool()>& condition,
                      const std::function<std::string()>& seen, DWORD dwLimitMs = kWaitLimitMs);

// Waits until differences() is empty, as for a frame to reach the screen,
// and then looks once more: only a look that finds no difference passes,
// whatever the wait said. Empty then; otherwise what was waited for and the
// differences.
std::string WaitUntilNoDifferences(const std::string& what, const std::function<std::string()>& differences,
                                   DWORD dwLimitMs = kWaitLimitMs);
