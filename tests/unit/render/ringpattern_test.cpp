#include <gtest/gtest.h>

#include "ringpattern.h"

TEST(RingIntensity, FoldsRawByte)
{
    EXPECT_EQ(129, RingIntensity(76, 0, 17));
}
