#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display.h"
#include "framecheck.h"
#include "userinput.h"
#include "velmoraprocess.h"

namespace {

// Each test runs Velmora.exe of its own and drives it from outside.
class VelmoraTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string problem = velmora.Start();
        ASSERT_EQ("", problem);
        hMain = velmora.MainWindow();
    }

    VelmoraProcess velmora;
    HWND hMain = nullptr;
};

TEST_F(VelmoraTest, ShowsTheRingsAtShift17WithTheTimingText)
{
    EXPECT_EQ("", velmora.WaitForFrame(17));
}

} // namespace
