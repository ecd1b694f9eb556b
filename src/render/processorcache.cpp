#include "processorcache.h"

#include <cpuid.h>

namespace {

struct CacheLevels {
    uint64_t level2 = 0, level3 = 0;
};

// The data and unified caches of a deterministic cache leaf: one subleaf a
// cache, ended by a subleaf of type 0.
CacheLevels DeterministicLeaf(unsigned leaf)
{
    CacheLevels levels;
    if (__get_cpuid_max(leaf & 0x80000000u, nullptr) < leaf)
        return levels;
    for (unsigned sub = 0; sub < 16; ++sub) {
        unsigned eax, ebx, ecx, edx;
        __cpuid_count(leaf, sub, eax, ebx, ecx, edx);
        const unsigned type = eax & 0x1F;  // 1 data, 2 instruction, 3 unified
        if (type == 0)
            break;
        if (type == 2)
            continue;
        const uint64_t ways = (ebx >> 22) + 1, partitions = ((ebx >> 12) & 0x3FF) + 1, line = (ebx & 0xFFF) + 1;
        const uint64_t bytes = ways * partitions * line * (uint64_t(ecx) + 1);
        const unsigned level = (eax >> 5) & 0x7;
        if (level == 2)
            levels.level2 = bytes;
        else if (level >= 3 && bytes > levels.level3)
            levels.level3 = bytes;
    }
    return levels;
}

// Leaf 0x80000006: the L2 in KiB, and on AMD the L3 in units of 512 KiB.
CacheLevels ExtendedLeaf()
{
    CacheLevels levels;
    if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000006u)
        return levels;
    unsigned eax, ebx, ecx, edx;
    __cpuid(0x80000006u, eax, ebx, ecx, edx);
    levels.level2 = uint64_t(ecx >> 16) * 1024;
    levels.level3 = uint64_t(edx >> 18) * 512 * 1024;
    return levels;
}

uint64_t Smaller(uint64_t a, uint64_t b)
{
    if (a == 0 || b == 0)
        return a | b;
    return a < b ? a : b;
}

} // namespace

uint64_t ProcessorCacheBytes()
{
    CacheLevels deterministic = DeterministicLeaf(4);
    if (deterministic.level2 == 0 && deterministic.level3 == 0)
        deterministic = DeterministicLeaf(0x8000001Du);
    const CacheLevels extended = ExtendedLeaf();
    return Smaller(deterministic.level2, extended.level2) + Smaller(deterministic.level3, extended.level3);
}
