/*
 * On Windows asks the system first; a no still leaves the compiler runtime's answer.
 */
#include "machinehassse2.h"

#ifdef _WIN32
#include <windows.h>
#endif

bool MachineHasSse2()
{
#ifdef _WIN32
    if (::IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE))
        return true;
#endif
    return __builtin_cpu_supports("sse2");
}
