#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "importpatch.h"
#include "machinecache.h"
#include "systemcache.h"

namespace {

// GetProcAddress as a system before Windows XP SP3 answers it: no
// GetLogicalProcessorInformation; every other name as the system has it.
FARPROC WINAPI GetProcAddressOfAnOlderSystem(HMODULE hModule, LPCSTR pszName)
{
    if (HIWORD(reinterpret_cast<ULONG_PTR>(pszName)) != 0 &&
        std::strcmp(pszName, "GetLogicalProcessorInformation") == 0) {
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return ::GetProcAddress(hModule, pszName);
}

TEST(SystemCacheBytes, IsTheL2AndLastLevelThatTheSystemDescribes)
{
    const MachineCache machine = MachineCacheFromSystem();
    if (machine.level2 == 0 && machine.lastLevel == 0)
        GTEST_SKIP() << "the system describes no cache past L1";
    EXPECT_EQ(machine.level2 + machine.lastLevel, SystemCacheBytes());
}

// Looked up at run time, the function may be missing: the figure is then 0,
// on which the renderer counts the processor's own cache.
TEST(SystemCacheBytes, IsZeroWhereTheSystemLacksTheFunction)
{
    CImportPatch patch("kernel32.dll", "GetProcAddress", reinterpret_cast<const void*>(&GetProcAddressOfAnOlderSystem));
    ASSERT_TRUE(patch.IsApplied()) << "the test executable imports no GetProcAddress";
    EXPECT_EQ(0u, SystemCacheBytes());
}

} // namespace
