#include "systemcache.h"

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

// The system's records of its processors, in a block that the caller frees
// (std::free), and how many; null where it gives none.
SYSTEM_LOGICAL_PROCESSOR_INFORMATION* SystemProcessorRecords(size_t& count)
{
    count = 0;
    const GetLogicalProcessorInformationFn getInformation = LookUpGetLogicalProcessorInformation();
    if (!getInformation)
        return nullptr;
    DWORD bytes = 0;
    getInformation(nullptr, &bytes);
    if (bytes == 0)
        return nullptr;
    auto* const records = static_cast<SYSTEM_LOGICAL_PROCESSOR_INFORMATION*>(std::malloc(bytes));
    if (records && !getInformation(records, &bytes)) {
        std::free(records);
        return nullptr;
    }
    if (records)
        count = bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION);
    return records;
}

} // namespace

uint64_t CacheBytesOfRecords(const SYSTEM_LOGICAL_PROCESSOR_INFORMATION* records, size_t count)
{
    uint64_t level2 = 0, level3 = 0;
    for (size_t i = 0; i < count; ++i) {
        const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& record = records[i];
        if (record.Relationship != RelationCache || record.Cache.Type == CacheInstruction || record.Cache.Level < 2)
            continue;
        uint64_t& level = record.Cache.Level == 2 ? level2 : level3;
        if (record.Cache.Size > level)
            level = record.Cache.Size;
    }
    return level2 + level3;
}

uint64_t SystemCacheBytes()
{
    size_t count = 0;
    SYSTEM_LOGICAL_PROCESSOR_INFORMATION* const records = SystemProcessorRecords(count);
    const uint64_t bytes = CacheBytesOfRecords(records, count);
    std::free(records);
    return bytes;
}
