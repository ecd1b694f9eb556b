#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "ddscreen.h"
#include "ddsurface.h"
#include "fakeddrawfixture.h"
#include "testwindow.h"

namespace {
bool g_bRefuseNothrowNew = false;
}

// The non-throwing allocation of this executable, refusable on demand. The
// library's operator delete frees with free(), so malloc matches it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return g_bRefuseNothrowNew ? nullptr : std::malloc(size ? size : 1);
}

namespace {

using DDScreenAllocationTest = FakeDDrawFixture;

TEST_F(DDScreenAllocationTest, RefusedAllocationGivesE_OUTOFMEMORYAndANullPointer)
{
    TestWindow window;
    CDDScreen screen;
    ASSERT_EQ(S_OK, screen.OpenWindowed(window.Handle(), 200, 100));
    const int nLive = fake.LiveCount();
    const size_t nCreated = fake.Count("IDirectDraw7::CreateSurface");
    CDDSurface* pSurface = reinterpret_cast<CDDSurface*>(0x1234);
    CDDSurface* pText = reinterpret_cast<CDDSurface*>(0x1234);

    g_bRefuseNothrowNew = true;
    const HRESULT hrSurface = screen.NewSurface(&pSurface, 30, 20);
    const size_t nCreatedForThePlainSurface = fake.Count("IDirectDraw7::CreateSurface") - nCreated;
    const HRESULT hrText = screen.NewTextSurface(&pText, nullptr, "time", 0, 0xFFFF);
    g_bRefuseNothrowNew = false;

    EXPECT_EQ(E_OUTOFMEMORY, hrSurface);
    EXPECT_EQ(nullptr, pSurface);
    EXPECT_EQ(E_OUTOFMEMORY, hrText);
    EXPECT_EQ(nullptr, pText);
    // Nothing was asked of DirectDraw for the plain surface; the text was
    // measured on a surface that is gone again.
    EXPECT_EQ(0u, nCreatedForThePlainSurface);
    EXPECT_EQ(nCreated + 1, fake.Count("IDirectDraw7::CreateSurface"));
    EXPECT_EQ(nLive, fake.LiveCount());
}

} // namespace
