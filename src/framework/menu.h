#pragma once
#include <windows.h>

// A menu handle with the operations the program uses. It does not destroy
// the menu: the menus here (system menus) belong to their windows.
class CMenu {
public:
    CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Appends an item at the end: a separator takes no text.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = nullptr);
    // Shows the menu as a popup at a point of the screen for the window and
    // returns when it closes; with TPM_RETURNCMD the chosen command's id, 0
    // for none.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, HWND hWnd);

    HMENU m_hMenu;
};
