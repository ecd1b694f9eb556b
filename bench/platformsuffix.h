#pragma once
#include <windows.h>

// " under Wine" or " on Windows": follows the size in a ratio's line, so that
// lines from different platforms tell themselves apart.
inline const char* PlatformSuffix()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") ? " under Wine" : " on Windows";
}
