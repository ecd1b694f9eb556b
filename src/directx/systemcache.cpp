#include "systemcache.h"

#include <windows.h>

#include <vector>

uint64_t SystemCacheBytes()
{
    DWORD bytes = 0;
    ::GetLogicalProcessorInformation(nullptr, &bytes);
    if (bytes == 0)
        return 0;
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> entries(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    if (!::GetLogicalProcessorInformation(entries.data(), &bytes))
        return 0;
    uint64_t level2 = 0, level3 = 0;
    for (const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& entry : entries) {
        if (entry.Relationship != RelationCache || entry.Cache.Type == CacheInstruction)
            continue;
        uint64_t& level = entry.Cache.Level == 2 ? level2 : level3;
        if (entry.Cache.Level >= 2 && entry.Cache.Size > level)
            level = entry.Cache.Size;
    }
    return level2 + level3;
}
