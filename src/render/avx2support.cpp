#include "avx2support.h"

#include <cpuid.h>

#include <cstdint>

namespace {

// XCR0, the register in which the system enables the state it saves. The
// instruction is written out, so that no compiler option for it is needed.
uint32_t ExtendedControlRegister0()
{
    uint32_t low, high;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    (void)high;
    return low;
}

} // namespace

bool ProcessorAndSystemSupportAvx2()
{
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    if (!(ecx & bit_OSXSAVE) || !(ecx & bit_AVX))
        return false;
    // Bit 1: the XMM registers; bit 2: the upper halves of the YMM registers.
    const uint32_t kXmmAndYmm = 0x6;
    if ((ExtendedControlRegister0() & kXmmAndYmm) != kXmmAndYmm)
        return false;
    if (__get_cpuid_max(0, nullptr) < 7)
        return false;
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    return (ebx & bit_AVX2) != 0;
}
