#pragma once
#include <cstdint>

// The cache one core of this processor can reach past its L1, in bytes: its
// L2 and the last level's cache, as the processor describes them through
// CPUID. Each level is read from the deterministic cache leaf (4 on Intel,
// 0x8000001D on AMD) and from the older leaf 0x80000006; where both give a
// level and disagree, the smaller counts, since either may be wrong under a
// hypervisor. 0 when the processor describes none. Asks the processor alone;
// no platform call.
uint64_t ProcessorCacheBytes();
