#pragma once
#include <windows.h>

#include <functional>

#include "velmoradlg.h"

// The real main dialog with its hooks observed: each Render is counted and
// reported, and InitDirectDraw and FreeDirectDraw are announced before and
// after they run. Everything else is CVelmoraDlg's own.
class CStressDlg : public CVelmoraDlg {
public:
    enum Hook { kRender, kInitDirectDraw, kFreeDirectDraw };

    CStressDlg();

    BOOL OnInitDialog() override;
    HRESULT InitDirectDraw() override;
    void FreeDirectDraw() override;
    void Render() override;

    // Called before (bAfter false) and after each hook runs.
    std::function<void(Hook hook, bool bAfter)> m_onHook;

    bool IsInitialised() const { return m_bInitialised; }
    int Renders() const { return m_nRenders; }
    int RingShift() const { return m_nRingShift; }
    const CDDScreen& Screen() const { return m_Screen; }
    CDDSurface* TextSurface() const { return m_pTextSurface; }

private:
    void Announce(Hook hook, bool bAfter);

    bool m_bInitialised;
    int m_nRenders;
};
