#pragma once
#include "velmoradlg.h"

// The main dialog with its members open to the tests.
class CVelmoraTestDlg : public CVelmoraDlg {
public:
    using CVelmoraDlg::m_Screen;
    using CVelmoraDlg::m_pWorkSurface;
    using CVelmoraDlg::m_pTextSurface;
    using CVelmoraDlg::m_hIcon;
    using CVelmoraDlg::m_nRingShift;
};
