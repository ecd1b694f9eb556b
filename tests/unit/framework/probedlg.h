#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "dialog.h"
#include "paintdc.h"
#include "testresource.h"

// A dialog whose handlers record the typed arguments they get and then run
// the base handler, as the program's dialogs do, unless noted.
class CProbeDlg : public CDialog {
public:
    explicit CProbeDlg(UINT nIDTemplate = IDD_PROBE, CWnd* pParent = nullptr);

    struct Size { UINT nType; int cx; int cy; };
    struct Wheel { UINT nFlags; short zDelta; POINT pt; };
    struct SysCommand { UINT nID; LPARAM lParam; };
    struct ContextMenu { HWND hWnd; POINT pos; };
    struct Paint { BOOL bUpdatePending; BOOL bUpdatePendingAfter; RECT rcPaint; HDC hDC; };

    std::vector<Size> m_sizes;
    std::vector<POINT> m_moves;
    std::vector<Wheel> m_wheels;            // not passed on: answers m_bWheelResult
    std::vector<SysCommand> m_sysCommands;
    std::vector<ContextMenu> m_contextMenus;  // not passed on
    std::vector<HDC> m_erases;              // not passed on: answers m_bEraseResult
    std::vector<Paint> m_paints;
    std::vector<UINT> m_commands;           // IDC_FIRST to IDC_LAST, not passed on
    std::vector<BOOL> m_exchanges;          // m_bSaveAndValidate of each data exchange
    int m_nDestroys;

    BOOL m_bEraseResult;
    BOOL m_bWheelResult;
    HCURSOR m_hDragIcon;                    // answered to WM_QUERYDRAGICON
    bool m_bPaintWithPaintDC;               // paint with CPaintDC instead of Default()
    std::function<void(UINT nID)> m_beforeSysCommand;
    std::function<void()> m_onExchange;     // runs after each data exchange

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL OnEraseBkgnd(HDC hDC);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnDestroy();
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);
    void OnContextMenu(HWND hWnd, POINT pos);
    void OnCommandRange(UINT nID);

    DECLARE_MESSAGE_MAP()
};
