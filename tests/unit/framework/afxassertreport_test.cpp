/*
 * Lets an assertion fail and checks its report on stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "afxassertreport.h"
#include "assertreport.h"

TEST(AfxAssertReport, NamesTheConditionAndItsPlaceAndLetsTheCodeGoOn)
{
    AfxInstallAssertReport();
    testing::internal::CaptureStderr();
    bool bWentOn = false;
    // The assertion must stay on the very next line, or the expected number is wrong.
    const int nLine = __LINE__ + 1;
    VELMORA_ASSERT(1 + 1 == 3);
    bWentOn = true;
    const std::string report = testing::internal::GetCapturedStderr();
    // SetAssertReport returns the reporter it replaces, which proves what was installed and
    // removes it again.
    EXPECT_EQ(&AfxAssertReport, SetAssertReport(nullptr));

    EXPECT_TRUE(bWentOn);
    EXPECT_NE(std::string::npos, report.find("1 + 1 == 3")) << report;
    EXPECT_NE(std::string::npos, report.find("afxassertreport_test.cpp(" + std::to_string(nLine) + ")"))
        << report;
}
