#pragma once
#include <windows.h>

// Message tables: one static table per class, one line per message, each
// table pointing at its base class's table. A line names the message (and for
// WM_COMMAND the range of command ids) and a thunk that decodes wParam/lParam
// and calls the handler with typed arguments (see msgcracker.h).

class CCmdTarget;

typedef LRESULT (*AFX_PMSG)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nID;      // first and last command id, for WM_COMMAND lines
    UINT nLastID;
    AFX_PMSG pfn;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root table
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The class a member pointer belongs to: where the handler was declared,
// which may be a base of the class whose table names it.
template <class T> struct AfxMemberClass;
template <class C, class F> struct AfxMemberClass<F C::*> { typedef C type; };

#define AFX_HANDLER(pfn) AfxMemberClass<decltype(pfn)>::type, pfn

// Handlers with no arguments and no result: commands, paint, destroy.
template <class T, void (T::*pfn)()>
LRESULT AfxOnVoid(CCmdTarget* pTarget, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    (static_cast<T*>(pTarget)->*pfn)();
    return 0;
}

// A handler for a range of commands gets the command's id.
template <class T, void (T::*pfn)(UINT)>
LRESULT AfxOnCommandRange(CCmdTarget* pTarget, WPARAM wParam, LPARAM /*lParam*/)
{
    (static_cast<T*>(pTarget)->*pfn)(LOWORD(wParam));
    return 0;
}

// In the class declaration; what follows it is protected.
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// In the class's source file, around the table's lines.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        using TheBaseClass = baseClass; \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, nullptr } \
        }; \
        static const AFX_MSGMAP map = { &TheBaseClass::GetThisMessageMap, entries }; \
        return &map; \
    }

// ON_COMMAND(id, &CClass::OnFoo): void OnFoo()
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, (id), (id), &AfxOnVoid<AFX_HANDLER(memberFxn)> },

// ON_COMMAND_RANGE(idFirst, idLast, &CClass::OnFoo): void OnFoo(UINT nID)
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) \
    { WM_COMMAND, (idFirst), (idLast), &AfxOnCommandRange<AFX_HANDLER(memberFxn)> },
