#pragma once

// Whether SSE2 code can run here: the processor has SSE2 (CPUID leaf 1). Every
// system the program runs on, from Windows 2000 on, saves the XMM registers
// across task switches. Asks the processor alone; no platform call.
bool ProcessorSupportsSse2();
