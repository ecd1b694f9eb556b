#pragma once
#include "dialog.h"

// The About box: icon, name, version and legal notice.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnHelp();

    DECLARE_MESSAGE_MAP()
};
