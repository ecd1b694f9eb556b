/*
 * Reads the system's list of caches, leaves out instruction caches and passes the rest to Count,
 * which keeps the largest size for each of the two fields. A query that fails leaves the sizes at
 * 0.
 */
#include "machinecache.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <fstream>
#include <string>
#endif

namespace {

void Count(MachineCache& cache, unsigned level, uint64_t bytes)
{
    uint64_t& size = level == 2 ? cache.level2 : cache.lastLevel;
    // Level 1 would otherwise land in lastLevel, which the line above picks for whatever is not
    // level 2.
    if (level >= 2 && bytes > size)
        size = bytes;
}

} // namespace

#ifdef _WIN32

MachineCache MachineCacheFromSystem()
{
    MachineCache cache;
    // The first call has no buffer and only sets bytes to the size needed.
    DWORD bytes = 0;
    ::GetLogicalProcessorInformation(nullptr, &bytes);
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> entries(bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    if (entries.empty() || !::GetLogicalProcessorInformation(entries.data(), &bytes))
        return cache;
    for (const auto& entry : entries) {
        if (entry.Relationship == RelationCache && entry.Cache.Type != CacheInstruction)
            Count(cache, entry.Cache.Level, entry.Cache.Size);
    }
    return cache;
}

#else

// Each index folder gives a level, a type and a size such as "48K".
MachineCache MachineCacheFromSystem()
{
    MachineCache cache;
    for (int index = 0; index < 16; ++index) {
        const std::string folder = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        std::ifstream levelFile(folder + "level"), typeFile(folder + "type"), sizeFile(folder + "size");
        unsigned level = 0;
        std::string type, size;
        if (!(levelFile >> level) || !(typeFile >> type) || !(sizeFile >> size) || type == "Instruction")
            continue;
        // stoull stops at the letter, so "48K" gives 48, and the shift by 10 makes it 49152.
        uint64_t bytes = std::stoull(size);
        if (size.back() == 'K')
            bytes <<= 10;
        else if (size.back() == 'M')
            bytes <<= 20;
        Count(cache, level, bytes);
    }
    return cache;
}

#endif
