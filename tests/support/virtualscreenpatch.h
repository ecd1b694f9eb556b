#pragma once
#include <windows.h>

#include "importpatch.h"

// While it lives, GetSystemMetrics tells the code under test the virtual
// screen (SM_XVIRTUALSCREEN, SM_YVIRTUALSCREEN, SM_CXVIRTUALSCREEN,
// SM_CYVIRTUALSCREEN) that the given function answers at each call: the
// monitors of a system the test makes up. Every other metric is the system's.
class CVirtualScreenPatch {
public:
    typedef RECT (*VirtualScreenFunction)();

    explicit CVirtualScreenPatch(VirtualScreenFunction pfnVirtualScreen);
    CVirtualScreenPatch(const CVirtualScreenPatch&) = delete;
    CVirtualScreenPatch& operator=(const CVirtualScreenPatch&) = delete;

    bool IsApplied() const { return m_patch.IsApplied(); }

private:
    static int WINAPI SystemMetrics(int nIndex);

    CImportPatch m_patch;
};
