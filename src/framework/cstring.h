#pragma once
#include <windows.h>

// A wide string for resource and message text, in a buffer of its own on the
// process heap. Resources are read through the wide functions, so text in
// any language arrives intact. A failed allocation leaves the string empty.
class CString {
public:
    CString() = default;
    // The text in the system's ANSI code page, widened.
    explicit CString(const char* pszAnsi);
    ~CString();
    CString(const CString&) = delete;
    CString& operator=(const CString&) = delete;

    // Loads string resource nID of the executable; empty and FALSE when there is none.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const;
    operator const wchar_t*() const;

private:
    // Makes the text the nLength characters at pText, terminated.
    void Assign(const wchar_t* pText, int nLength);
    void Empty();

    wchar_t* m_pText = nullptr;
};
