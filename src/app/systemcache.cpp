#include "systemcache.h"

std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> SystemProcessorRecords()
{
    DWORD bytes = 0;
    ::GetLogicalProcessorInformation(nullptr, &bytes);
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> records(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    if (records.empty() || !::GetLogicalProcessorInformation(records.data(), &bytes))
        return {};
    records.resize(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    return records;
}

uint64_t CacheBytesOfRecords(const std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION>& records)
{
    uint64_t level2 = 0, level3 = 0;
    for (const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& record : records) {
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
    return CacheBytesOfRecords(SystemProcessorRecords());
}
