/*
 * Compares the screen with a picture rebuilt from the dialog's state. The constructor copies the
 * client size, shift and back buffer description, so an object made before a resize still expects
 * the old picture. Both public waits build an ExpectedFrame and hand it to WaitFor, which converts
 * it to 8-8-8 once and then pumps messages and reads the screen on each look.
 */
#include "screenframe.h"

#include <cstring>

#include "clientsize.h"
#include "messagepump.h"
#include "pixellayout.h"
#include "screenpicture.h"
#include "waituntil.h"

CScreenFrame::CScreenFrame(const CObservedVelmoraDlg& dlg)
    : m_hWnd(dlg.GetSafeHwnd()), m_client(ClientSize(dlg.GetSafeHwnd())), m_nShift(dlg.RingShift()),
      m_bText(dlg.TextSurface() != nullptr)
{
    // Stays zero without a back buffer: WaitForRings then stops at the missing DDPF_RGB flag,
    // WaitForFill at dwWidth 0.
    std::memset(&m_desc, 0, sizeof m_desc);
    m_desc.dwSize = sizeof m_desc;
    if (IDirectDrawSurface7* pBack = dlg.m_Screen.BackBuffer())
        pBack->GetSurfaceDesc(&m_desc);
}

std::string CScreenFrame::WaitForRings() const
{
    if (!(m_desc.ddpfPixelFormat.dwFlags & DDPF_RGB))
        return "the back buffer is not RGB";
    return WaitFor("the rings at shift " + std::to_string(m_nShift),
                   ExpectedFrame::Rings(m_client, m_nShift, m_desc.ddpfPixelFormat));
}

std::string CScreenFrame::WaitForFill() const
{
    return WaitFor("the black fill", ExpectedFrame(m_client, m_desc.ddpfPixelFormat));
}

std::string CScreenFrame::WaitFor(const std::string& what, const ExpectedFrame& frame) const
{
    if (!m_client.cx || !m_client.cy || !m_desc.dwWidth)
        return "no client area or no back buffer to compare";
    const DDPIXELFORMAT& pf = m_desc.ddpfPixelFormat;
    // The flag comes first because a palettised format has no channel masks to count. A 5-6-5
    // buffer is narrow, so channels may differ by 8.
    const bool bNarrow = (pf.dwFlags & DDPF_RGB)
        && (CountBits(pf.dwRBitMask) < 8 || CountBits(pf.dwGBitMask) < 8 || CountBits(pf.dwBBitMask) < 8);
    ExpectedFrame expected = frame.InRgb888();
    if (m_bText)
        expected.ExpectPrintedText();
    return WaitUntilNoDifferences(what + " on the screen", [&] {
        PumpMessages(20);
        // In client coordinates, so its corner also tells DifferencesIn where the captured part
        // lies within the frame.
        const RECT shown = ClientPartOnScreen(m_hWnd);
        if (::IsRectEmpty(&shown))
            return std::string("the client area is off the screen");
        return expected.DifferencesIn(ClientPicture(m_hWnd, shown, Rgb888Format()), POINT{shown.left, shown.top},
                                      bNarrow ? 8 : 0);
    });
}
