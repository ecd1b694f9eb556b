#include "machinehasavx2.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace {

#ifdef _WIN32

// Systems older than the feature's number answer no, so the compiler
// runtime's word is asked as well.
bool SystemSaysAvx2()
{
    return ::IsProcessorFeaturePresent(PF_AVX2_INSTRUCTIONS_AVAILABLE) != FALSE;
}

#else

// The kernel lists a feature only where it can be used: it drops avx2 with
// the AVX state when it does not save that state (booted with noxsave, say).
bool SystemSaysAvx2()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.compare(0, 5, "flags") != 0)
            continue;
        std::istringstream flags(line.substr(line.find(':') + 1));
        std::string flag;
        while (flags >> flag) {
            if (flag == "avx2")
                return true;
        }
        return false;
    }
    return false;
}

#endif

} // namespace

bool MachineHasAvx2()
{
    return SystemSaysAvx2() || __builtin_cpu_supports("avx2");
}
