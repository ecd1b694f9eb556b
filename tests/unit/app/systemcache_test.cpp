#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "importpatch.h"
#include "systemcache.h"

namespace {

using Records = std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION>;

const DWORD KiB = 1024, MiB = 1024 * 1024;

SYSTEM_LOGICAL_PROCESSOR_INFORMATION Cache(BYTE level, PROCESSOR_CACHE_TYPE type, DWORD size)
{
    SYSTEM_LOGICAL_PROCESSOR_INFORMATION record = {};
    record.ProcessorMask = 1;
    record.Relationship = RelationCache;
    record.Cache.Level = level;
    record.Cache.Associativity = 8;
    record.Cache.LineSize = 64;
    record.Cache.Size = size;
    record.Cache.Type = type;
    return record;
}

SYSTEM_LOGICAL_PROCESSOR_INFORMATION Core()
{
    SYSTEM_LOGICAL_PROCESSOR_INFORMATION record = {};
    record.ProcessorMask = 1;
    record.Relationship = RelationProcessorCore;
    return record;
}

// The records as a system gives them: a record for each core's caches and
// one for each shared cache, among records of other relations.
TEST(CacheBytesOfRecords, AreTheLargestL2AndTheLargestCacheAboveIt)
{
    const struct {
        const char* name;
        Records records;
        uint64_t bytes;
    } cases[] = {
        {"a 15-core AMD EPYC: 1 MiB of L2 a core, 32 MiB of L3",
         {Core(), Cache(1, CacheData, 48 * KiB), Cache(1, CacheInstruction, 32 * KiB), Cache(2, CacheUnified, MiB),
          Core(), Cache(1, CacheData, 48 * KiB), Cache(1, CacheInstruction, 32 * KiB), Cache(2, CacheUnified, MiB),
          Cache(3, CacheUnified, 32 * MiB)},
         33 * MiB},
        {"an Intel Xeon: 2 MiB of L2, 48 MiB of L3",
         {Cache(2, CacheUnified, 2 * MiB), Cache(3, CacheUnified, 48 * MiB), Core()}, 50 * MiB},
        {"two L3s of other sizes", {Cache(3, CacheUnified, 16 * MiB), Cache(2, CacheData, 512 * KiB),
                                    Cache(3, CacheUnified, 32 * MiB), Cache(3, CacheUnified, 8 * MiB)},
         32 * MiB + 512 * KiB},
        {"an instruction cache counts at no level",
         {Cache(2, CacheInstruction, 4 * MiB), Cache(2, CacheData, MiB), Cache(3, CacheInstruction, 64 * MiB),
          Cache(3, CacheUnified, 8 * MiB)},
         9 * MiB},
        {"no L3", {Cache(1, CacheData, 32 * KiB), Cache(2, CacheUnified, 256 * KiB)}, 256 * KiB},
        {"an L4 above a smaller L3", {Cache(2, CacheUnified, MiB), Cache(3, CacheUnified, 8 * MiB),
                                      Cache(4, CacheUnified, 128 * MiB)},
         129 * MiB},
        {"L1 alone", {Cache(1, CacheData, 32 * KiB), Cache(1, CacheUnified, 64 * KiB)}, 0},
        {"no cache", {Core(), Core()}, 0},
        {"no records", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bytes, CacheBytesOfRecords(c.records.data(), c.records.size()));
    }
}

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

// Looked up at run time, the function may be missing: the figure is then 0,
// on which the renderer counts the processor's own cache.
TEST(SystemCacheBytes, IsZeroWhereTheSystemLacksTheFunction)
{
    CImportPatch patch("kernel32.dll", "GetProcAddress", reinterpret_cast<const void*>(&GetProcAddressOfAnOlderSystem));
    ASSERT_TRUE(patch.IsApplied()) << "the test executable imports no GetProcAddress";
    EXPECT_EQ(0u, SystemCacheBytes());
}

} // namespace
