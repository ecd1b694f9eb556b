#include "probedlg.h"

BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
    ON_WM_ERASEBKGND(&CProbeDlg::OnEraseBkgnd)
    ON_WM_PAINT(&CProbeDlg::OnPaint)
    ON_WM_SIZE(&CProbeDlg::OnSize)
    ON_WM_MOVE(&CProbeDlg::OnMove)
    ON_WM_DESTROY(&CProbeDlg::OnDestroy)
    ON_WM_SYSCOMMAND(&CProbeDlg::OnSysCommand)
    ON_WM_QUERYDRAGICON(&CProbeDlg::OnQueryDragIcon)
    ON_WM_MOUSEWHEEL(&CProbeDlg::OnMouseWheel)
    ON_WM_CONTEXTMENU(&CProbeDlg::OnContextMenu)
    ON_COMMAND_RANGE(IDC_FIRST, IDC_LAST, &CProbeDlg::OnCommandRange)
END_MESSAGE_MAP()

CProbeDlg::CProbeDlg(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent),
      m_nDestroys(0),
      m_bEraseResult(TRUE),
      m_bWheelResult(FALSE),
      m_hDragIcon(nullptr),
      m_bPaintWithPaintDC(false)
{
}

void CProbeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    m_exchanges.push_back(pDX->m_bSaveAndValidate);
    if (m_onExchange)
        m_onExchange();
}

// Called when the background is to be erased.
BOOL CProbeDlg::OnEraseBkgnd(HDC hDC)
{
    m_erases.push_back(hDC);
    return m_bEraseResult;
}

// Called when the window needs painting.
void CProbeDlg::OnPaint()
{
    Paint paint = {};
    paint.bUpdatePending = ::GetUpdateRect(m_hWnd, nullptr, FALSE);
    if (m_bPaintWithPaintDC) {
        CPaintDC dc(this);
        paint.rcPaint = dc.m_ps.rcPaint;
        paint.hDC = dc.GetSafeHdc();
    } else {
        CDialog::OnPaint();
    }
    paint.bUpdatePendingAfter = ::GetUpdateRect(m_hWnd, nullptr, FALSE);
    m_paints.push_back(paint);
}

// Called after the window's size changed.
void CProbeDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_sizes.push_back({ nType, cx, cy });
}

// Called after the window moved.
void CProbeDlg::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    m_moves.push_back({ x, y });
}

// Called when the window is being destroyed.
void CProbeDlg::OnDestroy()
{
    CDialog::OnDestroy();
    ++m_nDestroys;
}

// Called for a command of the system menu; a test may step in first.
void CProbeDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    m_sysCommands.push_back({ nID, lParam });
    if (m_beforeSysCommand)
        m_beforeSysCommand(nID);
    CDialog::OnSysCommand(nID, lParam);
}

// Called when the minimised window is dragged.
HCURSOR CProbeDlg::OnQueryDragIcon()
{
    return m_hDragIcon;
}

// Called when the mouse wheel turns.
BOOL CProbeDlg::OnMouseWheel(UINT nFlags, short zDelta, POINT pt)
{
    m_wheels.push_back({ nFlags, zDelta, pt });
    return m_bWheelResult;
}

// Called for the commands IDC_FIRST to IDC_LAST.
void CProbeDlg::OnCommandRange(UINT nID)
{
    m_commands.push_back(nID);
}

// Called for a right-click, Shift+F10 or the menu key.
void CProbeDlg::OnContextMenu(HWND hWnd, POINT pos)
{
    m_contextMenus.push_back({ hWnd, pos });
}
