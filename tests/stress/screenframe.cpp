#include "screenframe.h"

#include <algorithm>
#include <cstring>

#include "ddsurface.h"
#include "messagepump.h"
#include "pixellayout.h"
#include "screenpicture.h"
#include "stressdlg.h"

namespace {

// The screen is read in the format of a GDI colour's channels.
DDPIXELFORMAT Rgb888()
{
    DDPIXELFORMAT pf;
    std::memset(&pf, 0, sizeof pf);
    pf.dwSize = sizeof pf;
    pf.dwFlags = DDPF_RGB;
    pf.dwRGBBitCount = 32;
    pf.dwRBitMask = 0xFF0000;
    pf.dwGBitMask = 0x00FF00;
    pf.dwBBitMask = 0x0000FF;
    return pf;
}

// The 8-bit value of a pixel's channel, scaled up from the channel's width.
DWORD Widen(DWORD dwPixel, DWORD dwMask)
{
    const int nBits = CountBits(dwMask);
    if (!nBits)
        return 0;
    const DWORD v = (dwPixel & dwMask) >> LowestBit(dwMask);
    return nBits > 8 ? v >> (nBits - 8) : v * 255 / ((1u << nBits) - 1);
}

// The picture in 8-8-8, each channel widened to 8 bits.
Picture InRgb888(const Picture& picture)
{
    const DDPIXELFORMAT& pf = picture.Format();
    Picture wide(picture.Width(), picture.Height(), Rgb888());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const DWORD v = picture.Pixel(x, y);
            wide.SetPixel(x, y, Widen(v, pf.dwRBitMask) << 16 | Widen(v, pf.dwGBitMask) << 8 | Widen(v, pf.dwBBitMask));
        }
    return wide;
}

RECT VisibleClient(HWND hWnd)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    const LONG cx = std::max<LONG>(std::min(rc.right, ::GetSystemMetrics(SM_CXSCREEN) - origin.x), 0);
    const LONG cy = std::max<LONG>(std::min(rc.bottom, ::GetSystemMetrics(SM_CYSCREEN) - origin.y), 0);
    return RECT{origin.x, origin.y, origin.x + cx, origin.y + cy};
}

Picture ShownAfterIdle(HWND hWnd)
{
    PumpMessages(300);
    return ScreenPicture(VisibleClient(hWnd), Rgb888());
}

} // namespace

CScreenFrame::CScreenFrame(const CStressDlg& dlg)
    : m_clientFull{0, 0}, m_rcText{0, 0, 0, 0}, m_nShift(dlg.RingShift()),
      m_shown(ShownAfterIdle(dlg.GetSafeHwnd()))
{
    std::memset(&m_desc, 0, sizeof m_desc);
    m_desc.dwSize = sizeof m_desc;
    if (IDirectDrawSurface7* pBack = dlg.Screen().BackBuffer())
        pBack->GetSurfaceDesc(&m_desc);
    if (const CDDSurface* pText = dlg.TextSurface())
        m_rcText = {20, 20, 20 + static_cast<LONG>(pText->Desc().dwWidth), 20 + static_cast<LONG>(pText->Desc().dwHeight)};

    RECT rc;
    ::GetClientRect(dlg.GetSafeHwnd(), &rc);
    m_clientFull = {rc.right, rc.bottom};
}

COLORREF CScreenFrame::Pixel(LONG x, LONG y) const
{
    const uint32_t v = m_shown.Pixel(x, y);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool CScreenFrame::InText(LONG x, LONG y) const
{
    return x >= m_rcText.left && x < m_rcText.right && y >= m_rcText.top && y < m_rcText.bottom;
}

std::string CScreenFrame::DifferencesFromRings() const
{
    if (!m_shown.Width() || !m_shown.Height() || !m_desc.dwWidth)
        return "no client area or no back buffer to compare";
    const DDPIXELFORMAT& pf = m_desc.ddpfPixelFormat;
    if (!(pf.dwFlags & DDPF_RGB))
        return "the back buffer is not RGB";
    const bool bNarrow = CountBits(pf.dwRBitMask) < 8 || CountBits(pf.dwGBitMask) < 8 || CountBits(pf.dwBBitMask) < 8;

    const Picture rings = RingPicture(m_clientFull, static_cast<int8_t>(m_nShift), pf)
        .Part(RECT{0, 0, m_shown.Width(), m_shown.Height()});
    const std::string differences = m_shown.DifferencesFrom(InRgb888(rings), m_rcText, bNarrow ? 8 : 0);
    if (differences.empty())
        return std::string();
    return "at shift " + std::to_string(m_nShift) + ", not the rings: " + differences;
}

long CScreenFrame::PixelsNotOf(COLORREF cr) const
{
    long n = 0;
    for (LONG y = 0; y < m_shown.Height(); ++y)
        for (LONG x = 0; x < m_shown.Width(); ++x)
            n += !InText(x, y) && Pixel(x, y) != cr;
    return n;
}
