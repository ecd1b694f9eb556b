#include <gtest/gtest.h>

#include "pixellayout.h"

TEST(CountBits, CountsSetBits)
{
    EXPECT_EQ(0, CountBits(0));
    EXPECT_EQ(6, CountBits(0x07E0));
    EXPECT_EQ(32, CountBits(0xFFFFFFFF));
}
