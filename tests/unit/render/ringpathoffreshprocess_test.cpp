#include <gtest/gtest.h>

#include <string>

#include "machinehasavx2.h"
#include "machinehassse2.h"
#include "memorysurface.h"
#include "ringpattern.h"

namespace {

std::string Name(RingPath path)
{
    return path == RingPath::kAvx2 ? "AVX2" : path == RingPath::kSse2 ? "SSE2" : "base";
}

// This test runs alone in its process, so that nothing has chosen the
// renderer's path before it: the first frame takes the path the renderer
// chooses by itself, which must be AVX2 wherever the machine has it.
TEST(RingPathOfAFreshProcess, IsTheWidestThatTheMachineHas)
{
    MemorySurface surface(kX8R8G8B8, 24, 3, 0);
    DrawRingPattern(surface.layout, 24, 3, 17);

    const RingPath widest = MachineHasAvx2() ? RingPath::kAvx2 : MachineHasSse2() ? RingPath::kSse2 : RingPath::kBase;
    EXPECT_EQ(Name(widest), Name(RingPathInUse()));
}

} // namespace
