/*
 * Counts help commands and lets a test choose whether the message loop runs.
 */
#include "testapp.h"

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_HELP, &CTestApp::OnHelp)
END_MESSAGE_MAP()

CTestApp theApp;

CTestApp::CTestApp()
    : m_bRunLoop(FALSE),
      m_nExitCode(0),
      m_nHelpCalls(0)
{
}

BOOL CTestApp::InitInstance()
{
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP, 0, 0);
    // WM_QUIT comes out only after the posted messages, so WM_APP is taken first.
    if (m_bRunLoop)
        ::PostQuitMessage(m_nExitCode);
    return m_bRunLoop;
}

// Called for the help command.
void CTestApp::OnHelp()
{
    ++m_nHelpCalls;
}
