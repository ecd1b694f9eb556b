#include <gtest/gtest.h>

#include "machinecache.h"
#include "processorcache.h"

namespace {

// The processor's own word, read where the program has no system to ask,
// agrees with the system's: at least the last level's cache, at most that
// and the L2 together (a level that two CPUID leaves give differently
// counts at the smaller size).
TEST(ProcessorCacheBytes, LieBetweenTheSystemsLastLevelAndItWithTheL2)
{
    const MachineCache system = MachineCacheFromSystem();
    if (system.lastLevel == 0)
        GTEST_SKIP() << "the system describes no cache past L2";
    const uint64_t bytes = ProcessorCacheBytes();
    EXPECT_GE(bytes, system.lastLevel);
    EXPECT_LE(bytes, system.lastLevel + system.level2);
}

} // namespace
