#pragma once
#include <windows.h>

#include "dxtestresource.h"
#include "observeddialog.h"

// The DirectX dialog as its tests run it: on a template of theirs, observed
// (its frame draws nothing), and each hook noted in the fake's log before it
// runs ("Render", "InitDirectDraw", ...), so that a trace shows the hooks in
// order with the calls.
class CRecordingDlg : public CObservedDialog<CDirectXDialog> {
public:
    explicit CRecordingDlg(UINT nIDTemplate = IDD_DXTEST);
};
