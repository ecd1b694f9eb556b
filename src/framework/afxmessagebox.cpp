#include "afxmessagebox.h"

#include "cstring.h"
#include "winapp.h"
#include "wnd.h"

namespace {

// The application has no name of its own: the executable's file name without
// its extension stands in, written into name (MAX_PATH characters).
void ApplicationName(wchar_t* name)
{
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    path[MAX_PATH - 1] = L'\0';
    const wchar_t* pStart = path;
    const wchar_t* pDot = nullptr;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'\\' || *p == L'/') {
            pStart = p + 1;
            pDot = nullptr;
        } else if (*p == L'.') {
            pDot = p;
        }
    }
    const wchar_t* pEnd = pDot ? pDot : pStart + ::lstrlenW(pStart);
    ::CopyMemory(name, pStart, sizeof(wchar_t) * (pEnd - pStart));
    name[pEnd - pStart] = L'\0';
}

HWND Owner()
{
    // This finds only windows of the calling thread; failing that, the main window owns the box.
    if (HWND hActive = ::GetActiveWindow())
        return hActive;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->m_pMainWnd ? pApp->m_pMainWnd->GetSafeHwnd() : nullptr;
}

} // namespace

int AfxMessageBox(const char* lpszText, UINT nType, UINT /*nIDHelp*/)
{
    const CString text(lpszText ? lpszText : "");
    wchar_t caption[MAX_PATH];
    ApplicationName(caption);
    return ::MessageBoxW(Owner(), text, caption, nType);
}
