#pragma once
#include <cstdint>

// The sizes of this machine's caches past L1 as the system describes them
// (on Linux the kernel's /sys/devices/system/cpu/cpu0/cache, on Windows
// GetLogicalProcessorInformation): the largest L2 and the largest cache of
// a higher level, data or unified; 0 for a level the system does not give.
struct MachineCache {
    uint64_t level2 = 0, lastLevel = 0;
};

MachineCache MachineCacheFromSystem();
