/*
 * Pairs a successful LockSurface with an UnlockSurface at scope end, going by m_hr.
 */
#include "surfacelock.h"

#include "directxdialog.h"

CSurfaceLock::CSurfaceLock(CDirectXDialog* pDialog)
    : m_pDialog(pDialog), m_hr(pDialog->LockSurface())
{
    if (m_hr == DDERR_SURFACELOST) {
        m_pDialog->RestoreSurfaces();
        // This second result stands, even if it is another loss.
        m_hr = m_pDialog->LockSurface();
    }
}

CSurfaceLock::~CSurfaceLock()
{
    if (SUCCEEDED(m_hr))
        m_pDialog->UnlockSurface();
}
