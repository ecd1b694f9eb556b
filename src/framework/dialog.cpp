#include "dialog.h"

#include "winapp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_WM_INITDIALOG(&CDialog::InitDialogOnce)
    ON_WM_HELPINFO(&CDialog::OnHelpInfo)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The dialog that this process's DoModal is making, until its window is
// bound. The framework runs its dialogs on one thread, so one slot serves.
CDialog* s_pDialogBeingMade = nullptr;

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate),
      m_pParentWnd(pParentWnd),
      m_bInitialised(false)
{
}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    m_bInitialised = false;
    // A message handled while the window is being made (one that another
    // program sends) may run a dialog of its own: the one made here waits
    // for its WM_INITDIALOG again once that has ended.
    CDialog* const pOuter = s_pDialogBeingMade;
    s_pDialogBeingMade = this;
    const INT_PTR nResult = ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_nIDTemplate),
                                              OwnerWindow(), &CDialog::DialogProc,
                                              reinterpret_cast<LPARAM>(this));
    s_pDialogBeingMade = pOuter;
    return nResult;
}

// Called for WM_INITDIALOG. Any process can send the message again to a
// running dialog: only the first, which the dialog manager sends when it has
// made the window, initialises it.
BOOL CDialog::InitDialogOnce()
{
    if (m_bInitialised)
        return FALSE;
    m_bInitialised = true;
    return OnInitDialog();
}

// Called once the window exists, from its first WM_INITDIALOG.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

// Called for the OK command: Enter, or the OK button.
void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

// Called for the cancel command: Escape, the close box, the system menu's close.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Called for WM_HELP, which F1 makes: the help command goes to the dialog's
// table and, when none of its handlers takes it, to the application's.
BOOL CDialog::OnHelpInfo(HELPINFO* /*pHelpInfo*/)
{
    SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}

// The dialog binds no control of its own.
void CDialog::DoDataExchange(CDataExchange* /*pDX*/)
{
}

HWND CDialog::OwnerWindow() const
{
    if (m_pParentWnd)
        return m_pParentWnd->GetSafeHwnd();
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd && pApp->m_pMainWnd != this)
        return pApp->m_pMainWnd->GetSafeHwnd();
    return nullptr;
}

// The dialog manager's procedure. The first WM_INITDIALOG of a window that
// DoModal is making carries its object: the window is bound to it there, and
// from then on every message reaches the object through its window procedure,
// whose default handling calls back here and gets FALSE. Any other
// WM_INITDIALOG, which any program can send with any lParam, binds nothing.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept
{
    CDialog* const pDialog = s_pDialogBeingMade;
    if (message != WM_INITDIALOG || !pDialog || lParam != reinterpret_cast<LPARAM>(pDialog) ||
        FromHandlePermanent(hWnd))
        return FALSE;
    s_pDialogBeingMade = nullptr;
    pDialog->BindWindow(hWnd);
    return pDialog->WindowProc(message, wParam, lParam);
}
