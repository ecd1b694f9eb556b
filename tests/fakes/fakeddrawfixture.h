#pragma once
#include <gtest/gtest.h>

#include "fakeddraw.h"

// A test on the fake DirectDraw: starts from a fresh fake and, at the end,
// expects every fake object back at zero references and nothing misused.
// Objects that hold DirectDraw interfaces (a CDDScreen, say) must be gone by
// then: keep them in the test body, or release them in an override of
// TearDown before calling this one.
class FakeDDrawFixture : public ::testing::Test {
protected:
    FakeDDrawFixture() : fake(FakeDDraw::Instance()) {}

    void SetUp() override { fake.Reset(); }
    void TearDown() override { ExpectAllReleased(); }

    void ExpectAllReleased() const
    {
        EXPECT_EQ("", fake.Problems()) << "Call log:\n" << fake.LogText();
    }

    FakeDDraw& fake;
};
