/*
 * Shows narrow text in the wide message box. The text is converted from the ANSI code page, the
 * caption is cut out of the executable's path, and the owner is looked up afresh on each call.
 */
#include "afxmessagebox.h"

#include <string>

#include "winapp.h"
#include "wnd.h"

namespace {

// The application has no name of its own: the executable's file name without
// its extension stands in.
std::wstring ApplicationName()
{
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path);
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

std::wstring Widen(const char* text)
{
    // Length -1 counts the terminator too: "abc" gives 4, and the resize below brings it back to
    // 3.
    const int nChars = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (nChars <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(nChars), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], nChars);
    wide.resize(static_cast<size_t>(nChars) - 1);
    return wide;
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
    return ::MessageBoxW(Owner(), Widen(lpszText ? lpszText : "").c_str(),
                         ApplicationName().c_str(), nType);
}
