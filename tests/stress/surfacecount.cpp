#include "surfacecount.h"

#include <cstdlib>
#include <new>

#include "ddsurface.h"

namespace {

// Plain storage: the tracking itself must not allocate.
const int kSlots = 256;
void* g_live[kSlots];

void Track(void* p)
{
    for (void*& slot : g_live)
        if (!slot) {
            slot = p;
            return;
        }
    std::abort(); // more surfaces than a session ever holds: a leak
}

void Forget(void* p)
{
    for (void*& slot : g_live)
        if (slot == p)
            slot = nullptr;
}

} // namespace

int LiveDDSurfaces()
{
    int n = 0;
    for (void* slot : g_live)
        n += slot != nullptr;
    return n;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* p = std::malloc(size ? size : 1);
    if (p && size == sizeof(CDDSurface))
        Track(p);
    return p;
}

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        std::abort(); // no exceptions in this program
    return p;
}

void operator delete(void* p) noexcept
{
    Forget(p);
    std::free(p);
}

void operator delete(void* p, std::size_t /*size*/) noexcept
{
    Forget(p);
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Forget(p);
    std::free(p);
}
