#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "directxdialog.h"
#include "dxtestresource.h"

// A DirectX dialog whose hooks note themselves in the fake DirectDraw's call
// log ("Render", "InitDirectDraw", ...) and then do what the base does; Render
// draws nothing and records the frame. Its DirectDraw members are public.
class CRecordingDlg : public CDirectXDialog {
public:
    struct Frame {
        SIZE client;
        IDirectDrawSurface7* pBackBuffer;
    };

    explicit CRecordingDlg(UINT nIDTemplate = IDD_DXTEST);

    BOOL OnInitDialog() override;
    HRESULT RestoreSurfaces() override;
    void Render() override;
    HRESULT InitDirectDraw() override;
    void FreeDirectDraw() override;

    using CDirectXDialog::m_Screen;
    using CDirectXDialog::m_pWorkSurface;
    using CDirectXDialog::m_Layout;

    std::function<void()> m_beforeInit;  // runs before the base's OnInitDialog
    // Runs at the start of each InitDirectDraw, given how many ran before.
    std::function<void(size_t nInitsBefore)> m_duringInit;
    BOOL m_bInitResult;                  // what the base's OnInitDialog returned
    std::vector<HRESULT> m_initResults;  // what each InitDirectDraw returned
    std::vector<Frame> m_frames;
};
