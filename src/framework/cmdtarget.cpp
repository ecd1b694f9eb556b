/*
 * Finds a message's handler by walking static tables from the object's own class down to the root.
 * OnWndMsg calls the entry that FindEntry returns; on FALSE the result is left untouched, so the
 * caller must supply one.
 */
#include "cmdtarget.h"

namespace {

// Menus send command code 0, accelerators 1 (with no control), a button's click
// BN_CLICKED (0); other notifications of controls are not commands.
bool IsCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nCode = HIWORD(wParam);
    return nCode == 0 || (nCode == 1 && lParam == 0);
}

} // namespace

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root table holds only the end marker, and its null base link stops the walk.
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, nullptr } };
    static const AFX_MSGMAP map = { nullptr, entries };
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(message, wParam, lParam);
    if (!pEntry)
        return FALSE;
    *pResult = pEntry->pfn(this, wParam, lParam);
    return TRUE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (message == WM_COMMAND && !IsCommand(wParam, lParam))
        return nullptr;
    // This is a command id only for WM_COMMAND; other messages match by number alone.
    const UINT nID = LOWORD(wParam);
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry) {
            if (pEntry->nMessage != message)
                continue;
            // Both bounds are inclusive: a range of 100 to 110 takes 110, and a single command has
            // equal bounds.
            if (message != WM_COMMAND || (pEntry->nID <= nID && nID <= pEntry->nLastID))
                return pEntry;
        }
    }
    return nullptr;
}
