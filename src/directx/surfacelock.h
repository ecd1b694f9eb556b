#pragma once
#include <windows.h>

class CDirectXDialog;

// Keeps the dialog's back buffer locked for the span of a scope, recovering
// once from a lost surface. Draw through the layout only if m_hr >= 0.
class CSurfaceLock {
public:
    explicit CSurfaceLock(CDirectXDialog* pDialog);
    ~CSurfaceLock();
    CSurfaceLock(const CSurfaceLock&) = delete;
    CSurfaceLock& operator=(const CSurfaceLock&) = delete;

    CDirectXDialog* m_pDialog;
    HRESULT m_hr;
};
