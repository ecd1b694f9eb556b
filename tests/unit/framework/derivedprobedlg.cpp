/*
 * Counts sizes in the derived handler, so that the counter and the base's list together show which
 * of the two handlers ran.
 */
#include "derivedprobedlg.h"

BEGIN_MESSAGE_MAP(CDerivedProbeDlg, CProbeDlg)
    ON_WM_SIZE(&CDerivedProbeDlg::OnSize)
END_MESSAGE_MAP()

CDerivedProbeDlg::CDerivedProbeDlg()
    : m_nDerivedSizes(0),
      m_bCallBase(false)
{
}

// Called after the window's size changed.
void CDerivedProbeDlg::OnSize(UINT nType, int cx, int cy)
{
    ++m_nDerivedSizes;
    if (m_bCallBase)
        CProbeDlg::OnSize(nType, cx, cy);
}
