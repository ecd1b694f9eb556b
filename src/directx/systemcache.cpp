/*
 * Asks the system for its cache entries in two calls, the first for the buffer size and the second
 * for the data, and adds up one size per level group. A failure at any step gives 0.
 */
#include "systemcache.h"

#include <windows.h>

#include <cstdlib>

namespace {

typedef BOOL(WINAPI* GetLogicalProcessorInformationFn)(PSYSTEM_LOGICAL_PROCESSOR_INFORMATION, PDWORD);

// GetLogicalProcessorInformation came with Windows XP SP3 and Server 2003:
// looked up by name, so that the program still loads on the systems before.
GetLogicalProcessorInformationFn LookUpGetLogicalProcessorInformation()
{
    const HMODULE hKernel = ::GetModuleHandleW(L"kernel32.dll");
    if (!hKernel)
        return nullptr;
    return reinterpret_cast<GetLogicalProcessorInformationFn>(
        reinterpret_cast<void*>(::GetProcAddress(hKernel, "GetLogicalProcessorInformation")));
}

} // namespace

uint64_t SystemCacheBytes()
{
    const GetLogicalProcessorInformationFn getInformation = LookUpGetLogicalProcessorInformation();
    if (!getInformation)
        return 0;
    DWORD bytes = 0;
    // With no buffer the call fails but writes the size it needs into bytes; if that stays 0 there
    // is nothing to read.
    getInformation(nullptr, &bytes);
    if (bytes == 0)
        return 0;
    SYSTEM_LOGICAL_PROCESSOR_INFORMATION* const entries = static_cast<SYSTEM_LOGICAL_PROCESSOR_INFORMATION*>(std::malloc(bytes));
    if (!entries)
        return 0;
    uint64_t level2 = 0, level3 = 0;
    if (getInformation(entries, &bytes)) {
        const DWORD count = bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION);
        for (DWORD i = 0; i < count; ++i) {
            const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& entry = entries[i];
            if (entry.Relationship != RelationCache || entry.Cache.Type == CacheInstruction)
                continue;
            // A level 1 entry also picks level3 here, but the test below keeps it from being
            // stored. Maxima rather than sums: eight 1 MB L2 entries and one 32 MB L3 give 33 MB,
            // not 40.
            uint64_t& level = entry.Cache.Level == 2 ? level2 : level3;
            if (entry.Cache.Level >= 2 && entry.Cache.Size > level)
                level = entry.Cache.Size;
        }
    }
    std::free(entries);
    return level2 + level3;
}
