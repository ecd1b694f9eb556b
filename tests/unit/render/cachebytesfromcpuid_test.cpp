/*
 * Runs CacheBytesFromCpuid on recorded CPUID registers instead of the processor at hand, so the
 * result is the same on whichever machine runs the test. Each machine has a map of leaves and the
 * byte count expected from it. The function asks for leaves through a callback, which looks them
 * up in the map that the context pointer leads to.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "processorcache.h"

namespace {

// The leaves of a processor, by leaf and subleaf; CPUID answers zeros for
// any other.
using Leaves = std::map<std::pair<uint32_t, uint32_t>, CpuidRegisters>;

// Real machines' leaves, as their registers read, and the cache past L1 that
// they hold: the L2 and the last level, or the L2 alone where it is the last.
TEST(CacheBytesFromCpuid, CountTheCachesPastL1OfRealMachines)
{
    struct Machine {
        const char* what;
        Leaves leaves;
        uint64_t bytes;
    };
    // A cache's size is ways times line size times sets, and the registers hold each of these less
    // one. The first machine's L2 has 0x3f + 1 = 64 bytes a line and 0x3ff + 1 = 1024 sets, so 4 *
    // 64 * 1024 = 256 KiB; its L3 is 16 * 64 * 12288 = 12 MiB. The last machine's leaves disagree
    // about the L3, and the smaller size counts: 1 MiB + 32 MiB = 33 MiB, not the 384 MiB claimed.
    const Machine machines[] = {
        {"Intel Core i7-8700: leaf 4 gives L1d, L1i, L2 256 KiB (4 ways, 1024 sets) and L3 12 MiB "
         "(16 ways, 12288 sets); 0x80000006 the L2 alone",
         {{{0x00000000, 0}, {0x00000016, 0x756e6547, 0x6c65746e, 0x49656e69}},
          {{0x00000004, 0}, {0x1c004121, 0x01c0003f, 0x0000003f, 0x00000000}},
          {{0x00000004, 1}, {0x1c004122, 0x01c0003f, 0x0000003f, 0x00000000}},
          {{0x00000004, 2}, {0x1c004143, 0x00c0003f, 0x000003ff, 0x00000000}},
          {{0x00000004, 3}, {0x1c03c163, 0x03c0003f, 0x00002fff, 0x00000006}},
          {{0x80000000, 0}, {0x80000008, 0x00000000, 0x00000000, 0x00000000}},
          {{0x80000006, 0}, {0x00000000, 0x00000000, 0x01006040, 0x00000000}}},
         256 * 1024 + 12 * 1024 * 1024},
        {"Intel Core 2 Duo E8400: leaf 4 gives L1d, L1i and L2 6 MiB (24 ways, 4096 sets), the last "
         "level; 0x80000006 the L2",
         {{{0x00000000, 0}, {0x0000000d, 0x756e6547, 0x6c65746e, 0x49656e69}},
          {{0x00000004, 0}, {0x04000121, 0x01c0003f, 0x0000003f, 0x00000001}},
          {{0x00000004, 1}, {0x04000122, 0x01c0003f, 0x0000003f, 0x00000001}},
          {{0x00000004, 2}, {0x04004143, 0x05c0003f, 0x00000fff, 0x00000001}},
          {{0x80000000, 0}, {0x80000008, 0x00000000, 0x00000000, 0x00000000}},
          {{0x80000006, 0}, {0x00000000, 0x00000000, 0x18008040, 0x00000000}}},
         6 * 1024 * 1024},
        {"AMD Ryzen 7 5800X: leaf 4 empty; 0x8000001D gives L2 512 KiB (8 ways, 1024 sets) and L3 "
         "32 MiB (16 ways, 32768 sets), and 0x80000006 the same",
         {{{0x00000000, 0}, {0x00000010, 0x68747541, 0x444d4163, 0x69746e65}},
          {{0x80000000, 0}, {0x80000020, 0x68747541, 0x444d4163, 0x69746e65}},
          {{0x80000006, 0}, {0x48002200, 0x68004200, 0x02006140, 0x01009140}},
          {{0x8000001d, 0}, {0x00004121, 0x01c0003f, 0x0000003f, 0x00000000}},
          {{0x8000001d, 1}, {0x00004122, 0x01c0003f, 0x0000003f, 0x00000000}},
          {{0x8000001d, 2}, {0x00004143, 0x01c0003f, 0x000003ff, 0x00000002}},
          {{0x8000001d, 3}, {0x0003c163, 0x03c0003f, 0x00007fff, 0x00000001}}},
         512 * 1024 + 32 * 1024 * 1024},
        {"AMD EPYC under a hypervisor: leaf 4 empty; 0x8000001D gives L2 1 MiB (16 ways, 1024 sets) "
         "and L3 32 MiB (16 ways, 32768 sets); 0x80000006 claims an L3 of 384 MiB",
         {{{0x00000000, 0}, {0x0000001c, 0x68747541, 0x444d4163, 0x69746e65}},
          {{0x80000000, 0}, {0x80000021, 0x68747541, 0x444d4163, 0x69746e65}},
          {{0x80000006, 0}, {0x40802040, 0x60804040, 0x04008140, 0x0c009140}},
          {{0x8000001d, 0}, {0x00000121, 0x02c0003f, 0x0000003f, 0x00000000}},
          {{0x8000001d, 1}, {0x00000122, 0x01c0003f, 0x0000003f, 0x00000000}},
          {{0x8000001d, 2}, {0x00000143, 0x03c0003f, 0x000003ff, 0x00000002}},
          {{0x8000001d, 3}, {0x00038163, 0x03c0003f, 0x00007fff, 0x00000001}}},
         1024 * 1024 + 32 * 1024 * 1024},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.what);
        const uint64_t bytes = CacheBytesFromCpuid(
            [](const void* context, uint32_t leaf, uint32_t subleaf) {
                // The lambda captures nothing and reaches the map only through context, so this
                // cast must match the type of the pointer passed below.
                const Leaves& leaves = *static_cast<const Leaves*>(context);
                const auto found = leaves.find({leaf, subleaf});
                // A leaf left out of a map reads as zeros, and a cache type of 0 is CPUID's sign
                // that no further cache follows. This is how leaf 4 comes out empty on the last
                // two machines.
                return found == leaves.end() ? CpuidRegisters{0, 0, 0, 0} : found->second;
            },
            &machine.leaves);
        EXPECT_EQ(machine.bytes, bytes);
    }
}

} // namespace
