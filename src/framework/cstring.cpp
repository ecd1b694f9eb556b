#include "cstring.h"

#include "winapp.h"

BOOL CString::LoadString(UINT nID)
{
    // A buffer size of 0 gets a pointer to the text inside the resource,
    // which is not terminated: its length comes with it.
    const wchar_t* pText = nullptr;
    const int nLength = ::LoadStringW(AfxGetInstanceHandle(), nID,
                                      reinterpret_cast<LPWSTR>(&pText), 0);
    if (nLength <= 0 || !pText) {
        m_str.clear();
        return FALSE;
    }
    m_str.assign(pText, static_cast<size_t>(nLength));
    return TRUE;
}

BOOL CString::IsEmpty() const
{
    return m_str.empty();
}

CString::operator const wchar_t*() const
{
    return m_str.c_str();
}
