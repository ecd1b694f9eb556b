#include "aboutdlg.h"

#include "resource.h"
#include "winapp.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_COMMAND(ID_HELP, &CAboutDlg::OnHelp)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr)
{
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

// Called for the help command, F1 in the About box: the box is the program's
// help already, and a second one over it would tell nothing more.
void CAboutDlg::OnHelp()
{
}
