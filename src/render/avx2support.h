#pragma once

// Whether AVX2 code can run here: the processor has AVX2 (and AVX), and the
// system saves the YMM registers' upper halves across task switches, which
// it has enabled in XCR0 (read through XGETBV, present when OSXSAVE is set).
// Asks the processor alone; no platform call.
bool ProcessorAndSystemSupportAvx2();
