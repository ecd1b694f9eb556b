#pragma once
#include <cstdint>

// The cache one core can reach past its L1, as the system describes it
// (GetLogicalProcessorInformation): the largest L2 and the largest cache of a
// higher level, data or unified. 0 where the system describes none or lacks
// the function (before Windows XP SP3): the renderer then counts the
// processor's own cache (ProcessorCacheBytes).
uint64_t SystemCacheBytes();
