#include "paintdc.h"

#include "wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd)
    : m_ps(),
      m_hWnd(pWnd->GetSafeHwnd()),
      m_hDC(::BeginPaint(m_hWnd, &m_ps))
{
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}

HDC CPaintDC::GetSafeHdc() const
{
    return m_hDC;
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}
