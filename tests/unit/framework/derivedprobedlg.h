#pragma once
#include <windows.h>

#include "probedlg.h"

// A probe whose own table lists WM_SIZE again: its handler runs in place of
// the base's, which it calls only when told to.
class CDerivedProbeDlg : public CProbeDlg {
public:
    CDerivedProbeDlg();

    int m_nDerivedSizes;
    bool m_bCallBase;

protected:
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
