#pragma once
#include "dialog.h"

// The About box: icon, name, version and legal notice.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    // Runs the box, unless one is open already: the help command reaches the
    // main dialog from outside while its box is up (its owner is disabled,
    // but a sent message still arrives), and a second box over the first
    // would tell nothing more. Then it returns IDCANCEL at once.
    INT_PTR DoModal() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnHelp();

    DECLARE_MESSAGE_MAP()
};
