#pragma once
#include <ddraw.h>

#include "fakeddrawfixture.h"

// A test on the fake with a DirectDraw object of its own, made in normal
// cooperative mode with the log cleared after it, and released at the end
// unless the test has released it and set dd to null.
class FakeDDrawObjectFixture : public FakeDDrawFixture {
protected:
    void SetUp() override
    {
        FakeDDrawFixture::SetUp();
        ASSERT_EQ(DD_OK, DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr));
        ASSERT_EQ(DD_OK, dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL));
        fake.ClearLog();
    }
    void TearDown() override
    {
        if (dd)
            dd->Release();
        FakeDDrawFixture::TearDown();
    }

    IDirectDraw7* dd = nullptr;
};
