#pragma once
#include <windows.h>

// The context of a dialog's data exchange: its direction.
class CDataExchange {
public:
    explicit CDataExchange(BOOL bSaveAndValidate);
    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};
