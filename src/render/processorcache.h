#pragma once
#include <cstdint>

// What CPUID answers for a leaf and subleaf.
struct CpuidRegisters {
    uint32_t eax, ebx, ecx, edx;
};
// Answers CPUID for a leaf and subleaf; context is the caller's own. A plain
// function pointer: std::function would bring the C++ library's exceptions.
typedef CpuidRegisters (*CpuidQuery)(const void* context, uint32_t leaf, uint32_t subleaf);

// The cache one core of this processor can reach past its L1, in bytes: its
// L2 and the last level's cache, as the processor describes them through
// CPUID. Each level is read from the deterministic cache leaf (4 on Intel,
// 0x8000001D on AMD) and from the older leaf 0x80000006; where both give a
// level and disagree, the smaller counts, since either may be wrong under a
// hypervisor. 0 when the processor describes none. Asks the processor alone;
// no platform call.
uint64_t ProcessorCacheBytes();

// The same figure from the answers of the query given, called with context,
// which stands for the processor's CPUID instruction (leaves 0 and
// 0x80000000 name the highest basic and extended leaf).
uint64_t CacheBytesFromCpuid(CpuidQuery cpuid, const void* context);
