/*
 * Takes one snapshot of the dialog's screen picture and state in the constructor, then compares it
 * with a frame drawn from that state. Both public comparisons build their expected frame in the
 * back buffer's format and pass it to DifferencesFrom, which widens it to 8-8-8 to match the
 * screen picture.
 */
#include "screenframe.h"

#include <cstring>

#include "clientsize.h"
#include "ddsurface.h"
#include "messagepump.h"
#include "pixellayout.h"
#include "observedvelmoradlg.h"
#include "screenpicture.h"

namespace {

// The part of the client area on the screen, once Wine has had its time to
// put the program's pixels there.
RECT ShownPartAfterIdle(HWND hWnd)
{
    PumpMessages(300);
    return ClientPartOnScreen(hWnd);
}

} // namespace

// Members are initialised in declaration order: m_rcShown comes first and pumps the messages, so
// the size, shift and picture are read afterwards.
CScreenFrame::CScreenFrame(const CObservedVelmoraDlg& dlg)
    : m_rcShown(ShownPartAfterIdle(dlg.GetSafeHwnd())), m_client(ClientSize(dlg.GetSafeHwnd())), m_text{0, 0},
      m_nShift(dlg.RingShift()), m_shown(ClientPicture(dlg.GetSafeHwnd(), m_rcShown, Rgb888Format()))
{
    // Without a back buffer the description stays zero, and DifferencesFrom reports the zero width
    // instead of comparing.
    std::memset(&m_desc, 0, sizeof m_desc);
    m_desc.dwSize = sizeof m_desc;
    if (IDirectDrawSurface7* pBack = dlg.m_Screen.BackBuffer())
        pBack->GetSurfaceDesc(&m_desc);
    if (const CDDSurface* pText = dlg.TextSurface())
        m_text = {static_cast<LONG>(pText->Desc().dwWidth), static_cast<LONG>(pText->Desc().dwHeight)};
}

std::string CScreenFrame::DifferencesFromRings() const
{
    if (!(m_desc.ddpfPixelFormat.dwFlags & DDPF_RGB))
        return "the back buffer is not RGB";
    ExpectedFrame expected = ExpectedFrame::Rings(m_client, static_cast<int8_t>(m_nShift), m_desc.ddpfPixelFormat);
    const std::string differences = DifferencesFrom(expected);
    if (differences.empty())
        return std::string();
    return "at shift " + std::to_string(m_nShift) + ", not the rings: " + differences;
}

std::string CScreenFrame::DifferencesFromFill() const
{
    return DifferencesFrom(ExpectedFrame(m_client, m_desc.ddpfPixelFormat));
}

std::string CScreenFrame::DifferencesFrom(const ExpectedFrame& frame) const
{
    if (!m_shown.Width() || !m_shown.Height() || !m_desc.dwWidth)
        return "no client area or no back buffer to compare";
    const DDPIXELFORMAT& pf = m_desc.ddpfPixelFormat;
    // One 5-bit step is 256 / 32 = 8 in an 8-bit channel, so 5-6-5 gets a tolerance of 8 and 8-8-8
    // gets 0.
    const bool bNarrow = (pf.dwFlags & DDPF_RGB)
        && (CountBits(pf.dwRBitMask) < 8 || CountBits(pf.dwGBitMask) < 8 || CountBits(pf.dwBBitMask) < 8);
    ExpectedFrame expected = frame.InRgb888();
    if (m_text.cx)
        expected.ExpectTextOfSize(m_text);
    return expected.DifferencesIn(m_shown, m_rcShown, bNarrow ? 8 : 0);
}
