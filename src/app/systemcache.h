#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// The cache one core can reach past its L1, as the system's records of its
// processors describe it: the largest L2 and the largest cache of a higher
// level, data or unified. 0 where they describe none.
uint64_t CacheBytesOfRecords(const SYSTEM_LOGICAL_PROCESSOR_INFORMATION* records, size_t count);

// The same, of the records the system gives (GetLogicalProcessorInformation).
// 0 where the system describes none or lacks the function (before Windows XP
// SP3): the renderer then counts the processor's own cache.
uint64_t SystemCacheBytes();
