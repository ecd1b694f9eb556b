#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// The system's records of this machine's processors, caches among them
// (GetLogicalProcessorInformation); none where the system gives none.
std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> SystemProcessorRecords();

// The cache one core can reach past its L1, as the records describe it: the
// largest L2 and the largest cache of a higher level, data or unified. 0
// where they describe none.
uint64_t CacheBytesOfRecords(const std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION>& records);

// The same as the system describes it: CacheBytesOfRecords of its records.
uint64_t SystemCacheBytes();
