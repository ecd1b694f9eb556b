/*
 * Writes each note ahead of the base call, so that DirectDraw calls made by the base follow their
 * hook's name in the log.
 */
#include "recordingdlg.h"

#include "fakeddraw.h"

// -1 is neither TRUE nor FALSE: OnInitDialog has not returned yet.
CRecordingDlg::CRecordingDlg(UINT nIDTemplate)
    : CDirectXDialog(nIDTemplate), m_bInitResult(-1)
{
}

BOOL CRecordingDlg::OnInitDialog()
{
    if (m_beforeInit)
        m_beforeInit();
    m_bInitResult = CDirectXDialog::OnInitDialog();
    return m_bInitResult;
}

HRESULT CRecordingDlg::RestoreSurfaces()
{
    FakeDDraw::Instance().Note("RestoreSurfaces");
    return CDirectXDialog::RestoreSurfaces();
}

void CRecordingDlg::Render()
{
    FakeDDraw::Instance().Note("Render");
    RECT rc;
    GetClientRect(&rc);
    m_frames.push_back({{rc.right - rc.left, rc.bottom - rc.top}, m_Screen.BackBuffer()});
}

HRESULT CRecordingDlg::InitDirectDraw()
{
    FakeDDraw::Instance().Note("InitDirectDraw");
    // The result is stored after the base returns, so the size is 0 on the first run.
    if (m_duringInit)
        m_duringInit(m_initResults.size());
    const HRESULT hr = CDirectXDialog::InitDirectDraw();
    m_initResults.push_back(hr);
    return hr;
}

void CRecordingDlg::FreeDirectDraw()
{
    FakeDDraw::Instance().Note("FreeDirectDraw");
    CDirectXDialog::FreeDirectDraw();
}
