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

    HMENU m_hMenu;
};
