/*
 * Fills the short-lived context that UpdateData passes to DoDataExchange.
 */
#include "dataexchange.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd)
{
}
