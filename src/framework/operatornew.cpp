// The program's allocation functions, in place of the C++ library's: the
// program is built without exceptions, and the library's operator new, which
// throws std::bad_alloc, would bring the whole exception runtime (and with it
// a thread library) into the executable. A plain new that finds no memory
// ends the program at once, as an uncaught bad_alloc would; new (std::nothrow)
// returns null, which the program checks.
#include <cstdlib>
#include <new>

void* operator new(std::size_t bytes)
{
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    std::abort();
}

void* operator new[](std::size_t bytes)
{
    return ::operator new(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return std::malloc(bytes ? bytes : 1);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return std::malloc(bytes ? bytes : 1);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
