#pragma once
#include <windows.h>
#include <ddraw.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "directxdialog.h"

// The hooks of a DirectX dialog, as CObservedDialog announces them.
enum class DialogHook { kInitDirectDraw, kFreeDirectDraw, kRender, kRestoreSurfaces };

inline const char* HookName(DialogHook hook)
{
    switch (hook) {
    case DialogHook::kInitDirectDraw: return "InitDirectDraw";
    case DialogHook::kFreeDirectDraw: return "FreeDirectDraw";
    case DialogHook::kRender: return "Render";
    case DialogHook::kRestoreSurfaces: return "RestoreSurfaces";
    }
    return "";
}

// A DirectX dialog, the main dialog (CObservedDialog<CVelmoraDlg>) or the
// base alone (CObservedDialog<CDirectXDialog>), as the tests and the
// benchmarks look at it; everything it does is the dialog's own.
// - Its hooks are announced before and after they run, and what each
//   InitDirectDraw returned, each frame (client size, back buffer) and each
//   presented frame's time are kept.
// - The DirectX dialog's members are public. The main dialog's text surface,
//   icon and ring shift are reached through accessors; like every member of
//   a template they are compiled only where they are called, so only the
//   main dialog's observer can call them.
// - The base alone leaves the frame to derived classes: observed, its frame
//   draws nothing.
template <class TDialog>
class CObservedDialog : public TDialog {
public:
    struct Frame {
        SIZE client;
        IDirectDrawSurface7* pBackBuffer;
    };

    using TDialog::TDialog;

    BOOL OnInitDialog() override
    {
        if (m_beforeInit)
            m_beforeInit();
        m_bInitResult = TDialog::OnInitDialog();
        return m_bInitResult;
    }

    HRESULT InitDirectDraw() override
    {
        Announce(DialogHook::kInitDirectDraw, false);
        if (m_duringInit)
            m_duringInit(m_initResults.size());
        const HRESULT hr = TDialog::InitDirectDraw();
        m_initResults.push_back(hr);
        Announce(DialogHook::kInitDirectDraw, true);
        return hr;
    }

    void FreeDirectDraw() override
    {
        Announce(DialogHook::kFreeDirectDraw, false);
        TDialog::FreeDirectDraw();
        Announce(DialogHook::kFreeDirectDraw, true);
    }

    HRESULT RestoreSurfaces() override
    {
        Announce(DialogHook::kRestoreSurfaces, false);
        const HRESULT hr = TDialog::RestoreSurfaces();
        Announce(DialogHook::kRestoreSurfaces, true);
        return hr;
    }

    void Render() override
    {
        RECT rc;
        this->GetClientRect(&rc);
        m_frames.push_back({{rc.right - rc.left, rc.bottom - rc.top}, m_Screen.BackBuffer()});
        Announce(DialogHook::kRender, false);
        if constexpr (!std::is_abstract_v<TDialog>)
            TDialog::Render();
        Announce(DialogHook::kRender, true);
    }

    void OnFramePresented(double dSeconds) override
    {
        m_frameTimes.push_back(dSeconds);
        TDialog::OnFramePresented(dSeconds);
    }

    int Renders() const { return static_cast<int>(m_frames.size()); }

    CDDSurface* TextSurface() const { return this->m_pTextSurface; }
    HICON Icon() const { return this->m_hIcon; }
    int RingShift() const { return this->m_nRingShift; }
    void SetRingShift(int8_t nShift) { this->m_nRingShift = nShift; }

    using TDialog::m_Layout;
    using TDialog::m_pWorkSurface;
    using TDialog::m_Screen;

    // Called before (bAfter false) and after each hook runs.
    std::function<void(DialogHook hook, bool bAfter)> m_onHook;
    std::function<void()> m_beforeInit;  // runs before the dialog's own OnInitDialog
    // Runs at the start of each InitDirectDraw, given how many ran before.
    std::function<void(size_t nInitsBefore)> m_duringInit;
    BOOL m_bInitResult = -1;             // what the dialog's own OnInitDialog returned
    std::vector<HRESULT> m_initResults;  // what each InitDirectDraw returned
    std::vector<Frame> m_frames;         // each frame rendered, in order
    std::vector<double> m_frameTimes;    // what each OnFramePresented was given

private:
    void Announce(DialogHook hook, bool bAfter)
    {
        if (m_onHook)
            m_onHook(hook, bAfter);
    }
};
