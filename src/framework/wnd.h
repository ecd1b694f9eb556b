#pragma once
#include <windows.h>

#include "cmdtarget.h"
#include "menu.h"
#include "msgcracker.h"

// A window bound to its object: the platform's window procedure is replaced
// by one that dispatches through the message tables. What no table handles,
// and what a handler passes on with Default(), goes to the original procedure.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND GetSafeHwnd() const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    BOOL IsIconic() const;
    // The window's system menu as a copy that may be changed, or null. With
    // bRevert the platform's standard menu comes back and the result is null.
    CMenu* GetSystemMenu(BOOL bRevert);
    // Returns the icon that was set before.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The object bound to hWnd, or null for a window the framework does not run.
    static CWnd* FromHandlePermanent(HWND hWnd);

    HWND m_hWnd;

protected:
    // The platform's default handling of the message being dispatched now.
    LRESULT Default();

    // Default handlers, for a derived class's handler to pass its message on:
    // each runs the platform's default handling.
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnDestroy();
    void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen);
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);

    // Binds hWnd to this object until the window is destroyed.
    void BindWindow(HWND hWnd);
    // Dispatches one message of the bound window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept;
    static LRESULT CALLBACK DestructionHookProc(int nCode, WPARAM wParam, LPARAM lParam) noexcept;
    void UnbindWindow();

    WNDPROC m_pfnSuper;  // the window's original procedure
    Message m_current;   // the message being dispatched, for Default()
    HHOOK m_hDestructionHook;  // tells when the bound window is really destroyed
    bool m_bDestroying;        // DestroyWindow runs for the bound window
    CMenu m_menuSystem;
};
