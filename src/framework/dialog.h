#pragma once
#include <windows.h>

#include "dataexchange.h"
#include "wnd.h"

// A modal dialog, made by the platform's dialog manager from a dialog template
// in the executable's resources. Enter, Escape, the close box and the system
// menu's close command end it through OnOK and OnCancel; F1 gives the help
// command, ID_HELP.
class CDialog : public CWnd {
public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog until it ends: returns the value it ended with, or -1
    // when its window could not be made. A dialog without a parent is owned
    // by the application's main window.
    virtual INT_PTR DoModal();

    // Called once the window and its controls exist, before it is shown.
    // TRUE lets the dialog manager give the focus to the first control.
    virtual BOOL OnInitDialog();

    void EndDialog(int nResult);

    // Runs DoDataExchange: TRUE from the controls, FALSE to them.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    DECLARE_MESSAGE_MAP()

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    BOOL InitDialogOnce();
    HWND OwnerWindow() const;
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;

    bool m_bInitialised;  // this run's window has had its WM_INITDIALOG
};
