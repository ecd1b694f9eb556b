/*
 * Installs a callback that logs hook names, passing over calls flagged bAfter.
 */
#include "recordingdlg.h"

#include "fakeddraw.h"

CRecordingDlg::CRecordingDlg(UINT nIDTemplate)
    : CObservedDialog(nIDTemplate)
{
    m_onHook = [](DialogHook hook, bool bAfter) {
        if (!bAfter)
            FakeDDraw::Instance().Note(HookName(hook));
    };
}
