/*
 * Writes a logged call as one line, leaving out arguments that are zero or not set so that the
 * line shows what the call was given.
 */
#include "fakecall.h"

#include <cstdio>

namespace {

// The format must take exactly one unsigned long.
std::string Format(const char* pszFormat, unsigned long a)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), pszFormat, a);
    return buf;
}

std::string FormatRect(const char* pszName, const RECT& rc)
{
    char buf[96];
    std::snprintf(buf, sizeof(buf), " %s=(%ld,%ld,%ld,%ld)", pszName, rc.left, rc.top, rc.right, rc.bottom);
    return buf;
}

} // namespace

std::string FakeCall::ToString() const
{
    std::string s = method;
    if (object) {
        // The id goes in before the "::", so "IDirectDrawClipper::SetHWnd" on object 3 reads
        // "IDirectDrawClipper#3::SetHWnd". A name without "::" gets it at the end.
        const size_t colons = s.find("::");
        s.insert(colons == std::string::npos ? s.size() : colons, Format("#%lu", object));
    }
    if (hasRect)
        s += FormatRect("dest", rect);
    if (hasSrcRect)
        s += FormatRect("srcrect", srcRect);
    if (other)
        s += Format(" other=#%lu", other);
    if (flags)
        s += Format(" flags=0x%lx", flags);
    if (size)
        s += Format(" size=%lu", size);
    if (caps)
        s += Format(" caps=0x%lx", caps);
    // One nonzero value shows both, so that a zero width beside a real height is not hidden.
    if (width || height)
        s += Format(" w=%lu", width) + Format(" h=%lu", height);
    if (x || y)
        s += Format(" x=%lu", x) + Format(" y=%lu", y);
    if (colour)
        s += Format(" colour=0x%lx", colour);
    if (hwnd)
        s += Format(" hwnd=0x%lx", reinterpret_cast<unsigned long>(hwnd));
    // A plain note has no answer to show; a method is told by its "::", and DirectDrawCreateEx by
    // name.
    if (method.find("::") != std::string::npos || method == "DirectDrawCreateEx")
        s += Format(" -> 0x%lx", static_cast<unsigned long>(result));
    if (injected)
        s += " (injected)";
    return s;
}
