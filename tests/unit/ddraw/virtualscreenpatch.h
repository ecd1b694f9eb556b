#pragma once
#include <windows.h>

#include "importpatch.h"

// While it lives, GetSystemMetrics tells the code under test that the virtual
// screen (SM_XVIRTUALSCREEN, SM_YVIRTUALSCREEN, SM_CXVIRTUALSCREEN,
// SM_CYVIRTUALSCREEN) is the fake DirectDraw's, so that the monitors the
// program reads and those the fake presents to agree. Every other metric is
// the system's.
class VirtualScreenPatch {
public:
    VirtualScreenPatch();
    VirtualScreenPatch(const VirtualScreenPatch&) = delete;
    VirtualScreenPatch& operator=(const VirtualScreenPatch&) = delete;

    bool IsApplied() const { return m_patch.IsApplied(); }

private:
    static int WINAPI SystemMetrics(int nIndex);

    CImportPatch m_patch;
};
