/*
 * Tests the SSE2 feature bit; a processor lacking that CPUID leaf counts as without SSE2.
 */
#include "sse2support.h"

#include <cpuid.h>

bool ProcessorSupportsSse2()
{
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    return (edx & bit_SSE2) != 0;
}
