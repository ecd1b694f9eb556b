/*
 * Reads captions, class names and message box texts of windows through the Win32 API.
 */
#include "windowinfo.h"

namespace {

// The platform's message box shows its text in a static control with this id.
const int kTextControlId = 0xFFFF;

} // namespace

std::wstring WindowText(HWND hWnd)
{
    // One character more than the length, for the terminator that GetWindowTextW writes; the
    // resize then cuts to what was copied, or to nothing on failure.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassName(HWND hWnd)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    return name;
}

bool IsMessageBox(HWND hWnd)
{
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != ::GetCurrentProcessId() || ClassName(hWnd) != L"#32770")
        return false;
    // This slot holds a dialog procedure in dialog windows, so the class is checked first. The
    // procedure's address then tells which module it belongs to.
    const LONG_PTR procedure = ::GetWindowLongPtrW(hWnd, DWLP_DLGPROC);
    HMODULE hModule = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(procedure), &hModule);
    return hModule != ::GetModuleHandleW(nullptr);
}

std::wstring MessageBoxText(HWND hBox)
{
    return WindowText(::GetDlgItem(hBox, kTextControlId));
}
