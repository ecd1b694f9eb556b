// A plain modal dialog that leaves everything to the system but its end: the
// yardstick of what a dialog survives of other programs' messages. Enter,
// Escape and the close command end it, as they end the main dialog.
#include <windows.h>

namespace {

INT_PTR CALLBACK PlainDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        ::EndDialog(hWnd, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/, int /*nShowCmd*/)
{
    return ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(1), nullptr, &PlainDialogProc, 0) == -1 ? 1 : 0;
}
