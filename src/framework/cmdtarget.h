#pragma once
#include <windows.h>

#include "msgmap.h"

// An object with a message table: windows and the application.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Calls the handler that the tables name for the message, searching the
    // most derived table first, and stores its result. FALSE when none does.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

private:
    const AFX_MSGMAP_ENTRY* FindEntry(UINT message, WPARAM wParam, LPARAM lParam) const;
};
