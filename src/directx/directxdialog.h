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
    // Called after a frame drawn once and presented, with the seconds from
    // the start of its Render to the end of its present.
    virtual void OnFramePresented(double dSeconds);

    // Locks the back buffer and derives m_Layout from it; see CSurfaceLock.
    HRESULT LockSurface();
    void UnlockSurface();

protected:
    BOOL OnEraseBkgnd(HDC hDC);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnMove(int x, int y);
    void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen);

    // Notes that a step of the set-up failed; the user is told of the first
    // failure of a set-up once it has ended.
    void ReportSetUpFailure(const char* pszText);

    DECLARE_MESSAGE_MAP()

    CDDScreen m_Screen;
    CDDSurface* m_pWorkSurface;
    PixelLayout m_Layout;

    friend class CSurfaceLock;

private:
    // Where the set-up (SetUpDirectDraw, which runs InitDirectDraw) stands:
    // - kNotYet: the window is being made; a size message makes nothing.
    // - kIdle: none runs. A size message or a display-mode change frees
    //   everything, sets up anew and draws, also after a failed set-up.
    // - kRunning: one runs. Opening the screen fits the window, and the system
    //   may hold it to another size; a set-up started from inside would lose
    //   the screen this one builds. So a size message or a display-mode
    //   change meanwhile only marks it:
    // - kRunAgain: it runs once more when done, at the size the window took.
    // A failing step is noted; of the set-up's last run the first failure
    // is told once the set-up has ended.
    enum class SetUp { kNotYet, kIdle, kRunning, kRunAgain };

    void PaintWhatCameIntoView(const RECT& rcBefore, const RECT& rcAfter);
    HRESULT SetUpDirectDraw();
    // A size message or a display-mode change: free, set up anew and draw,
    // or leave it to the set-up that runs.
    void SetUpAnew();
    // Frees and sets up now, true; or, while a set-up runs, marks it to run
    // once more, false.
    bool SetUpNowOrAfterTheRunningOne();
    bool IsSettingUp() const;

    SetUp m_SetUp;
    const char* m_pszFailure;  // the first failure of the set-up's run, or null
};
