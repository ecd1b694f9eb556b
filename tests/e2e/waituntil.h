#pragma once
#include <functional>

// Polls the condition until it holds or a generous time (or dwLimitMs) has
// passed, for what another process does in its own time; true when it came to
// hold.
bool WaitUntil(const std::function<bool()>& condition, unsigned long dwLimitMs = 15000);
