#include "aboutdlg.h"

#include "resource.h"
#include "winapp.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_COMMAND(ID_HELP, &CAboutDlg::OnHelp)
END_MESSAGE_MAP()

namespace {

// Whether an About box is open. The framework runs its dialogs on the one
// thread of the program, so a plain flag is enough.
bool s_bAboutOpen = false;

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr)
{
}

CAboutDlg::~CAboutDlg() = default;

INT_PTR CAboutDlg::DoModal()
{
    if (s_bAboutOpen)
        return IDCANCEL;
    s_bAboutOpen = true;
    const INT_PTR nResult = CDialog::DoModal();
    s_bAboutOpen = false;
    return nResult;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

// Called for the help command, F1 in the About box: the box is the program's
// help already, and a second one over it would tell nothing more.
void CAboutDlg::OnHelp()
{
}
