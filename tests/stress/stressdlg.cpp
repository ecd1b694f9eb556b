/*
 * Wraps the dialog's virtual methods so that a callback hears before and after each hook, while
 * the work stays with the base class.
 */
#include "stressdlg.h"

CStressDlg::CStressDlg()
    : m_bInitialised(false), m_nRenders(0)
{
}

BOOL CStressDlg::OnInitDialog()
{
    const BOOL bResult = CVelmoraDlg::OnInitDialog();
    m_bInitialised = true;
    return bResult;
}

HRESULT CStressDlg::InitDirectDraw()
{
    Announce(kInitDirectDraw, false);
    const HRESULT hr = CVelmoraDlg::InitDirectDraw();
    Announce(kInitDirectDraw, true);
    return hr;
}

void CStressDlg::FreeDirectDraw()
{
    Announce(kFreeDirectDraw, false);
    CVelmoraDlg::FreeDirectDraw();
    Announce(kFreeDirectDraw, true);
}

void CStressDlg::Render()
{
    // Counted before the announcement, so a callback already sees the current render in Renders().
    ++m_nRenders;
    Announce(kRender, false);
    CVelmoraDlg::Render();
    Announce(kRender, true);
}

void CStressDlg::Announce(Hook hook, bool bAfter)
{
    if (m_onHook)
        m_onHook(hook, bAfter);
}
