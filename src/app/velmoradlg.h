#pragma once
#include <windows.h>

#include <cstdint>

#include "dialog.h"
#include "directxdialog.h"
#include "frametext.h"

// The program's main window: the ring pattern with its frame time, an About
// entry in the system menu, which is its context menu too, and the mouse
// wheel changing the ring density.
class CVelmoraDlg : public CDirectXDialog {
public:
    explicit CVelmoraDlg(CWnd* pParent = nullptr);
    ~CVelmoraDlg() override;

    BOOL OnInitDialog() override;
    HRESULT InitDirectDraw() override;
    void FreeDirectDraw() override;
    void Render() override;
    void OnFramePresented(double dSeconds) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);
    void OnContextMenu(HWND hWnd, POINT pos);
    void OnHelp();

    DECLARE_MESSAGE_MAP()

    CDDSurface* m_pTextSurface;
    HICON m_hIcon;
    int8_t m_nRingShift;
};
