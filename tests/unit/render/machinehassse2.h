#pragma once

// Whether this machine can run SSE2 code, as told by sources other than the
// renderer's own check: on Windows the system's word
// (IsProcessorFeaturePresent), or else the compiler runtime's
// (__builtin_cpu_supports). Tests skip the SSE2 path only where this says no.
bool MachineHasSse2();
