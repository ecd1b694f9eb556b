/*
 * Fills one heap buffer either by widening ANSI text or by copying a string resource. A null
 * m_pText stands for empty text, which the conversion operator turns into a terminated literal.
 */
#include "cstring.h"

#include "winapp.h"

CString::CString(const char* pszAnsi)
{
    // The length -1 makes the count include the terminator: "ab" gives 3.
    const int nChars = ::MultiByteToWideChar(CP_ACP, 0, pszAnsi, -1, nullptr, 0);
    if (nChars <= 0)
        return;
    m_pText = static_cast<wchar_t*>(::HeapAlloc(::GetProcessHeap(), 0, sizeof(wchar_t) * nChars));
    if (m_pText && ::MultiByteToWideChar(CP_ACP, 0, pszAnsi, -1, m_pText, nChars) != nChars)
        Empty();
}

CString::~CString()
{
    Empty();
}

BOOL CString::LoadString(UINT nID)
{
    // A buffer size of 0 gets a pointer to the text inside the resource,
    // which is not terminated: its length comes with it.
    const wchar_t* pText = nullptr;
    const int nLength = ::LoadStringW(AfxGetInstanceHandle(), nID,
                                      reinterpret_cast<LPWSTR>(&pText), 0);
    // A resource string of length 0 counts as missing too.
    if (nLength <= 0 || !pText) {
        Empty();
        return FALSE;
    }
    Assign(pText, nLength);
    return m_pText != nullptr;
}

BOOL CString::IsEmpty() const
{
    return !m_pText || m_pText[0] == L'\0';
}

CString::operator const wchar_t*() const
{
    return m_pText ? m_pText : L"";
}

void CString::Assign(const wchar_t* pText, int nLength)
{
    // This frees the old buffer first, so pText must not point into it.
    Empty();
    m_pText = static_cast<wchar_t*>(::HeapAlloc(::GetProcessHeap(), 0, sizeof(wchar_t) * (nLength + 1)));
    if (!m_pText)
        return;
    ::CopyMemory(m_pText, pText, sizeof(wchar_t) * nLength);
    m_pText[nLength] = L'\0';
}

void CString::Empty()
{
    if (m_pText)
        ::HeapFree(::GetProcessHeap(), 0, m_pText);
    // Nulling the pointer lets Empty run again, as in the destructor, without a second free.
    m_pText = nullptr;
}
