#include "menu.h"

CMenu::CMenu()
    : m_hMenu(nullptr)
{
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const wchar_t* lpszNewItem)
{
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, HWND hWnd)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, hWnd, nullptr);
}
