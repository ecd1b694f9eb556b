#include "processorcache.h"

#include <cpuid.h>

namespace {

// The query with its context, called as the instruction is.
struct Cpuid {
    CpuidQuery query;
    const void* context;
    CpuidRegisters operator()(uint32_t leaf, uint32_t subleaf) const { return query(context, leaf, subleaf); }
};

struct CacheLevels {
    uint64_t level2 = 0, level3 = 0;
};

bool HasLeaf(const Cpuid& cpuid, uint32_t leaf)
{
    return cpuid(leaf & 0x80000000u, 0).eax >= leaf;
}

// The data and unified caches of a deterministic cache leaf: one subleaf a
// cache, ended by a subleaf of type 0.
CacheLevels DeterministicLeaf(const Cpuid& cpuid, uint32_t leaf)
{
    CacheLevels levels;
    if (!HasLeaf(cpuid, leaf))
        return levels;
    for (uint32_t sub = 0; sub < 16; ++sub) {
        const CpuidRegisters r = cpuid(leaf, sub);
        const unsigned type = r.eax & 0x1F;  // 1 data, 2 instruction, 3 unified
        if (type == 0)
            break;
        if (type == 2)
            continue;
        const uint64_t ways = (r.ebx >> 22) + 1, partitions = ((r.ebx >> 12) & 0x3FF) + 1, line = (r.ebx & 0xFFF) + 1;
        const uint64_t bytes = ways * partitions * line * (uint64_t(r.ecx) + 1);
        const unsigned level = (r.eax >> 5) & 0x7;
        if (level == 2)
            levels.level2 = bytes;
        else if (level >= 3 && bytes > levels.level3)
            levels.level3 = bytes;
    }
    return levels;
}

// Leaf 0x80000006: the L2 in KiB, and on AMD the L3 in units of 512 KiB.
CacheLevels ExtendedLeaf(const Cpuid& cpuid)
{
    CacheLevels levels;
    if (!HasLeaf(cpuid, 0x80000006u))
        return levels;
    const CpuidRegisters r = cpuid(0x80000006u, 0);
    levels.level2 = uint64_t(r.ecx >> 16) * 1024;
    levels.level3 = uint64_t(r.edx >> 18) * 512 * 1024;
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
    return CacheBytesFromCpuid(
        [](const void* /*context*/, uint32_t leaf, uint32_t subleaf) {
            unsigned eax, ebx, ecx, edx;
            __cpuid_count(leaf, subleaf, eax, ebx, ecx, edx);
            return CpuidRegisters{eax, ebx, ecx, edx};
        },
        nullptr);
}

uint64_t CacheBytesFromCpuid(CpuidQuery query, const void* context)
{
    const Cpuid cpuid = {query, context};
    CacheLevels deterministic = DeterministicLeaf(cpuid, 4);
    if (deterministic.level2 == 0 && deterministic.level3 == 0)
        deterministic = DeterministicLeaf(cpuid, 0x8000001Du);
    const CacheLevels extended = ExtendedLeaf(cpuid);
    return Smaller(deterministic.level2, extended.level2) + Smaller(deterministic.level3, extended.level3);
}
