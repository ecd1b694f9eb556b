#include <gtest/gtest.h>

#include <vector>

#include "ringstorechoice.h"

namespace {

const RingStores kCached = RingStores::kCached;
const RingStores kStreamed = RingStores::kStreamed;

// With a cache of 4 MiB a quarter is 1 MiB: frames from 512 KiB to 2 MiB are
// tried both ways.
const uint64_t kCache = 4u << 20;
const uint64_t kTried = 1u << 20;

const char* Name(RingStores stores)
{
    return stores == kStreamed ? "streamed" : stores == kCached ? "cached" : "by size";
}

// A trial: as many frames cached, then streamed, as times are given, each
// frame given its time; each frame must be of the kind the trial is at. At
// a new size ten frames are cached and six streamed.
void RunTrial(RingStoreChoice& choice, uint64_t bytes, const std::vector<double>& cached,
              const std::vector<double>& streamed)
{
    for (const double seconds : cached) {
        ASSERT_STREQ("cached", Name(choice.StoresFor(bytes)));
        choice.FrameTook(bytes, kCached, seconds);
    }
    for (const double seconds : streamed) {
        ASSERT_STREQ("streamed", Name(choice.StoresFor(bytes)));
        choice.FrameTook(bytes, kStreamed, seconds);
    }
}

// Frames of the kind decided, each of the same time.
void Frames(RingStoreChoice& choice, uint64_t bytes, int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        choice.FrameTook(bytes, choice.StoresFor(bytes), seconds);
}

class RingStoreChoiceTest : public testing::Test {
protected:
    void SetUp() override { choice.SetCacheBytes(kCache); }

    // Decided for streamed at 2 ms a frame, against 3 ms cached.
    void DecideStreamed(uint64_t bytes = kTried)
    {
        RunTrial(choice, bytes, std::vector<double>(10, 3e-3), std::vector<double>(6, 2e-3));
        ASSERT_STREQ("streamed", Name(choice.StoresFor(bytes)));
    }

    RingStoreChoice choice;
};

TEST(LargestCachedFrameBytes, IsAQuarterOfTheCache)
{
    EXPECT_EQ(8u << 20, LargestCachedFrameBytes(32u << 20));
    EXPECT_EQ(12u << 20, LargestCachedFrameBytes(48u << 20));
}

// Frames clearly smaller or larger than a quarter of the cache take the kind
// their size gives, whatever the frames cost; those between are tried.
TEST_F(RingStoreChoiceTest, OnlyFramesFromHalfToTwiceAQuarterOfTheCacheAreTried)
{
    const struct {
        const char* name;
        uint64_t bytes;
        bool tried;
        RingStores untried;
    } cases[] = {
        {"a small frame", 4096, false, kCached},
        {"one byte under half", kTried / 2 - 1, false, kCached},
        {"just half", kTried / 2, true, kCached},
        {"just twice", 2 * kTried, true, kCached},
        {"one byte over twice", 2 * kTried + 1, false, kStreamed},
        {"a large frame", 64u << 20, false, kStreamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingStoreChoice fresh;
        fresh.SetCacheBytes(kCache);
        // Ten frames, each of the same time.
        for (int i = 0; i < 10; ++i) {
            const RingStores stores = fresh.StoresFor(c.bytes);
            EXPECT_STREQ(c.tried ? "cached" : Name(c.untried), Name(stores));
            fresh.FrameTook(c.bytes, stores, 1e-3);
        }
        EXPECT_STREQ(c.tried ? "streamed" : Name(c.untried), Name(fresh.StoresFor(c.bytes)));
    }
}

// The first frames of each kind are not counted: six cached ones, which
// settle after a new size, and two streamed ones, which inherit the cached
// frames' cache. Of the next four of each, the median counts, so that one
// frame that a neighbour slowed does not decide.
TEST_F(RingStoreChoiceTest, ATrialKeepsTheKindWhoseCountedFramesTookLess)
{
    const struct {
        const char* name;
        std::vector<double> cached, streamed;
        RingStores kept;
    } cases[] = {
        {"streamed faster", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2}, kStreamed},
        {"cached faster", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}, kCached},
        {"a tie stays cached", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}, kCached},
        {"cached faster, its first six frames slow", {9, 9, 9, 9, 9, 9, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}, kCached},
        {"streamed faster, its first two frames slow", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {9, 9, 2, 2, 2, 2}, kStreamed},
        {"cached faster, one counted frame slow", {2, 2, 2, 2, 2, 2, 2, 9, 2, 2}, {3, 3, 3, 3, 3, 3}, kCached},
        {"cached faster, one counted streamed frame fast", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3.1, 3.1, 0.5, 3.1},
         kCached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RingStoreChoice fresh;
        fresh.SetCacheBytes(kCache);
        RunTrial(fresh, kTried, c.cached, c.streamed);
        EXPECT_STREQ(Name(c.kept), Name(fresh.StoresFor(kTried)));
    }
}

TEST_F(RingStoreChoiceTest, ADecisionHoldsWhileItsFramesKeepTheirTime)
{
    DecideStreamed();
    // Within a quarter of the trial's 2 ms.
    Frames(choice, kTried, 100, 2.4e-3);
    Frames(choice, kTried, 100, 1.7e-3);
    // Single frames far off either way, and four slow frames in a row, as
    // after another program's burst.
    for (int i = 0; i < 20; ++i) {
        Frames(choice, kTried, 1, i % 4 == 0 ? 20e-3 : 2e-3);
        Frames(choice, kTried, 1, i % 4 == 0 ? 0.1e-3 : 2e-3);
    }
    Frames(choice, kTried, 9, 2e-3);
    Frames(choice, kTried, 4, 20e-3);
    Frames(choice, kTried, 9, 2e-3);
    EXPECT_STREQ("streamed", Name(choice.StoresFor(kTried)));
}

// Another program streaming through the cache, or a display of another
// size, changes what the frames cost: once the median of the last nine
// strays by more than a quarter, the kinds are tried again, cached first;
// the frames have settled, so six are cached and six streamed.
TEST_F(RingStoreChoiceTest, LooksAgainWhenItsFramesDrift)
{
    for (const double seconds : {2.6e-3, 1.5e-3}) {
        SCOPED_TRACE(seconds);
        DecideStreamed();
        Frames(choice, kTried, 8, seconds);
        EXPECT_STREQ("streamed", Name(choice.StoresFor(kTried)));
        Frames(choice, kTried, 1, seconds);
        EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));
        RunTrial(choice, kTried, std::vector<double>(6, 3), std::vector<double>(6, 4));
        EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));
        choice.LookAgain();
    }
}

TEST_F(RingStoreChoiceTest, LooksAgainWhenToldAtAnotherSizeAndAfterFiveHundredFrames)
{
    DecideStreamed();
    choice.LookAgain();
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));

    DecideStreamed();
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried + 4096)));
    choice.FrameTook(kTried + 4096, kCached, 3e-3);
    // The trial at the new size is under way; the old size's decision is gone.
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));

    DecideStreamed();
    Frames(choice, kTried, 499, 2e-3);
    EXPECT_STREQ("streamed", Name(choice.StoresFor(kTried)));
    Frames(choice, kTried, 1, 2e-3);
    RunTrial(choice, kTried, std::vector<double>(6, 3), std::vector<double>(6, 4));
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));

    choice.LookAgain();
    DecideStreamed();
    choice.SetCacheBytes(kCache);
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));
}

// A frame whose stores were named by someone else, or one outside the
// bounds, tells nothing of the kind the trial is at.
TEST_F(RingStoreChoiceTest, FramesOfAnotherKindTeachNothing)
{
    for (int i = 0; i < 10; ++i) {
        choice.FrameTook(kTried, kStreamed, 1e-3);
        choice.FrameTook(64u << 20, kStreamed, 1e-3);
    }
    for (int i = 0; i < 10; ++i) {
        ASSERT_STREQ("cached", Name(choice.StoresFor(kTried)));
        choice.FrameTook(kTried, kStreamed, 0.1e-3);
        choice.FrameTook(kTried, kCached, 3e-3);
    }
    for (int i = 0; i < 6; ++i) {
        ASSERT_STREQ("streamed", Name(choice.StoresFor(kTried)));
        choice.FrameTook(kTried, kCached, 0.1e-3);
        choice.FrameTook(kTried, kStreamed, 4e-3);
    }
    EXPECT_STREQ("cached", Name(choice.StoresFor(kTried)));
}

// Not knowing the cache, the choice has no size to go by and tries every one.
TEST_F(RingStoreChoiceTest, WithoutACacheEverySizeIsTried)
{
    choice.SetCacheBytes(0);
    for (const uint64_t bytes : {uint64_t(64), uint64_t(8294400), uint64_t(1) << 32}) {
        SCOPED_TRACE(bytes);
        RunTrial(choice, bytes, std::vector<double>(10, 3), std::vector<double>(6, 2));
        EXPECT_STREQ("streamed", Name(choice.StoresFor(bytes)));
    }
}

} // namespace
