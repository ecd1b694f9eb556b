#include "screenframe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ddsurface.h"
#include "framepicture.h"
#include "messagepump.h"
#include "pixellayout.h"
#include "stressdlg.h"

namespace {

// The 8-bit value of a pixel's channel, scaled up from the channel's width.
int Widen(DWORD dwPixel, DWORD dwMask)
{
    const int nBits = CountBits(dwMask);
    if (!nBits)
        return 0;
    const DWORD v = (dwPixel & dwMask) >> LowestBit(dwMask);
    return static_cast<int>(nBits > 8 ? v >> (nBits - 8) : v * 255 / ((1u << nBits) - 1));
}

} // namespace

CScreenFrame::CScreenFrame(const CStressDlg& dlg)
    : m_clientFull{0, 0}, m_client{0, 0}, m_rcText{0, 0, 0, 0}, m_nShift(dlg.RingShift())
{
    PumpMessages(300);

    std::memset(&m_desc, 0, sizeof m_desc);
    m_desc.dwSize = sizeof m_desc;
    if (IDirectDrawSurface7* pBack = dlg.Screen().BackBuffer())
        pBack->GetSurfaceDesc(&m_desc);
    if (const CDDSurface* pText = dlg.TextSurface())
        m_rcText = {20, 20, 20 + static_cast<LONG>(pText->Desc().dwWidth), 20 + static_cast<LONG>(pText->Desc().dwHeight)};

    // Only what lies on the screen can be read.
    const HWND hWnd = dlg.GetSafeHwnd();
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    m_clientFull = {rc.right, rc.bottom};
    m_client = {std::min(rc.right, ::GetSystemMetrics(SM_CXSCREEN) - origin.x),
                std::min(rc.bottom, ::GetSystemMetrics(SM_CYSCREEN) - origin.y)};

    m_client.cx = std::max<LONG>(m_client.cx, 0);
    m_client.cy = std::max<LONG>(m_client.cy, 0);
    if (m_client.cx && m_client.cy)
        m_pCapture = std::make_unique<CScreenCapture>(
            RECT{origin.x, origin.y, origin.x + m_client.cx, origin.y + m_client.cy});
}

COLORREF CScreenFrame::Pixel(LONG x, LONG y) const
{
    return m_pCapture->Pixel(x, y);
}

bool CScreenFrame::InText(LONG x, LONG y) const
{
    return x >= m_rcText.left && x < m_rcText.right && y >= m_rcText.top && y < m_rcText.bottom;
}

std::string CScreenFrame::DifferencesFromRings() const
{
    if (!m_pCapture || !m_desc.dwWidth)
        return "no client area or no back buffer to compare";
    const DDPIXELFORMAT& pf = m_desc.ddpfPixelFormat;
    if (!(pf.dwFlags & DDPF_RGB))
        return "the back buffer is not RGB";
    const bool bNarrow = CountBits(pf.dwRBitMask) < 8 || CountBits(pf.dwGBitMask) < 8 || CountBits(pf.dwBBitMask) < 8;
    const int nTolerance = bNarrow ? 8 : 0;

    const CFramePicture rings(m_desc, m_clientFull.cx, m_clientFull.cy, static_cast<int8_t>(m_nShift));
    const PixelView want = rings.View();
    long n = 0;
    LONG xFirst = -1, yFirst = -1;
    for (LONG y = 0; y < m_client.cy && y < want.nHeight; ++y)
        for (LONG x = 0; x < m_client.cx && x < want.nWidth; ++x) {
            if (InText(x, y))
                continue;
            const DWORD w = want.Pixel(x, y);
            const COLORREF shown = Pixel(x, y);
            if (std::abs(GetRValue(shown) - Widen(w, pf.dwRBitMask)) > nTolerance
                || std::abs(GetGValue(shown) - Widen(w, pf.dwGBitMask)) > nTolerance
                || std::abs(GetBValue(shown) - Widen(w, pf.dwBBitMask)) > nTolerance) {
                if (!n++) {
                    xFirst = x;
                    yFirst = y;
                }
            }
        }
    if (!n)
        return std::string();
    return std::to_string(n) + " pixels of " + std::to_string(m_client.cx) + "x" + std::to_string(m_client.cy)
        + " at shift " + std::to_string(m_nShift) + " are not the rings, the first at (" + std::to_string(xFirst)
        + ", " + std::to_string(yFirst) + ")";
}

long CScreenFrame::PixelsNotOf(COLORREF cr) const
{
    long n = 0;
    for (LONG y = 0; y < m_client.cy; ++y)
        for (LONG x = 0; x < m_client.cx; ++x)
            n += !InText(x, y) && Pixel(x, y) != cr;
    return n;
}
