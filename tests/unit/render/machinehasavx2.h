#pragma once

// Whether this machine can run AVX2 code, as told by sources other than the
// renderer's own check: the system's word (on Linux the processor flags that
// the kernel lists in /proc/cpuinfo, on Windows IsProcessorFeaturePresent),
// or else the compiler runtime's (__builtin_cpu_supports). Each of them
// counts AVX2 only where the system also saves the YMM registers. Tests skip
// the AVX2 path only where this says no.
bool MachineHasAvx2();
