#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "waituntil.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

TEST(WaitUntil, EndsAtOnceWhenTheConditionHolds)
{
    int nLooks = 0;
    EXPECT_EQ("", WaitUntil("the third look", [&] { return ++nLooks == 3; }, [] { return std::string("?"); }));
    EXPECT_EQ(3, nLooks);
}

// A wait whose condition never holds fails at its limit, and says what it
// waited for and what it saw.
TEST(WaitUntil, FailsAtItsLimitWithWhatItWaitedForAndSaw)
{
    EXPECT_THAT(WaitUntil("the window", [] { return false; }, [] { return std::string("no window"); }, 100),
                AllOf(HasSubstr("for the window"), HasSubstr("saw no window")));
}

// Only a look after the wait decides, so that a wait that ended without its
// condition can never pass: a frame that never shows fails with its
// differences, one that shows at the last look passes, and one that differs
// again after the wait has seen it fails.
TEST(WaitUntilNoDifferences, DecidesByALookAfterTheWait)
{
    EXPECT_THAT(WaitUntilNoDifferences("the frame", [] { return std::string("3 pixels differ"); }, 100),
                AllOf(HasSubstr("the frame"), HasSubstr("3 pixels differ")));

    int nLooks = 0;
    EXPECT_EQ("", WaitUntilNoDifferences("the frame", [&] {
        return ++nLooks < 3 ? std::string("not yet") : std::string();
    }));

    nLooks = 0;
    EXPECT_THAT(WaitUntilNoDifferences("the frame", [&] {
        return ++nLooks == 1 ? std::string() : std::string("1 pixel differs");
    }), AllOf(HasSubstr("the frame"), HasSubstr("1 pixel differs")));
}

} // namespace
