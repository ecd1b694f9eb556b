#pragma once
#include <windows.h>
#include <ddraw.h>

#include "ddscreen.h"
#include "ddsurface.h"
#include "dialog.h"
#include "pixellayout.h"

// A dialog whose whole client area is drawn through DirectDraw. It keeps a
// screen and a work surface at the client size, re-creates them on every
// resize and display-mode change, and asks the derived class for a frame.
class CDirectXDialog : public CDialog {
public:
    CDirectXDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CDirectXDialog() override;

    BOOL OnInitDialog() override;

    virtual HRESULT RestoreSurfaces();
    virtual void Render() = 0;
    virtual HRESULT InitDirectDraw();
    virtual void FreeDirectDraw();

    // Draws and presents one frame now.
    void UpdateFrame();

    // Locks the back buffer and derives m_Layout from it; see CSurfaceLock.
    HRESULT LockSurface();
    void UnlockSurface();

protected:
    BOOL OnEraseBkgnd(HDC hDC);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnMove(int x, int y);

    // Tells the user that a step of the set-up failed. A failed set-up is
    // not run again by itself, so the user is told once.
    void ReportSetUpFailure(const char* pszText);

    DECLARE_MESSAGE_MAP()

    CDDScreen m_Screen;
    CDDSurface* m_pWorkSurface;
    PixelLayout m_Layout;

    friend class CSurfaceLock;

private:
    // What is known of the set-up that is running.
    struct SetUpState {
        bool bRunning;  // InitDirectDraw is running
        bool bAgain;    // a size message or a display-mode change came meanwhile
        bool bFailed;   // a step failed and the user was told
    };

    HRESULT SetUpDirectDraw();

    SetUpState m_SetUp;
};
