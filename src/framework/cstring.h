#pragma once
#include <windows.h>

#include <string>

// A wide string for resource text. Resources are read through the wide
// functions, so text in any language arrives intact.
class CString {
public:
    CString() = default;

    // Loads string resource nID of the executable; empty and FALSE when there is none.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const;
    operator const wchar_t*() const;

private:
    std::wstring m_str;
};
