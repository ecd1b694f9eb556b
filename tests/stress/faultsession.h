#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "fakecall.h"
#include "observedvelmoradlg.h"

class FakeDDraw;

// One whole session of the main dialog on the fake DirectDraw: the real
// dialog from template 102 run modally, with initialisation, frames, wheel
// steps, resizes, minimise and restore, the About box, a display-mode change,
// a lost surface at the lock and at the present, and the close. Chosen calls
// of the log answer a failure. Before the close a probe resizes the window
// once more and checks that its frame reaches the display; the probe's own
// calls are not meant to be failed.
//
// Every frame is checked as it is drawn: outside the timing text the back
// buffer shows the rings when the lock succeeded, else black when the fill
// did; the text is the text surface's when its copy succeeded.
class CFaultSession {
public:
    struct Answer {
        size_t index;  // the call that becomes Calls()[index]
        HRESULT hr;
    };

    struct Outcome {
        std::vector<FakeCall> calls;         // the log, with hook and step notes
        size_t nProbeBegin = 0;              // where the probe's calls begin and end
        size_t nProbeEnd = 0;
        std::vector<std::wstring> messages;  // the message boxes' texts, in order
        std::vector<std::string> frameFaults;  // frames whose pixels disagree with their calls
        bool bDirectDrawAtProbe = false;     // the screen still had a DirectDraw object
        std::string probeFault;              // empty when the probe's frame was on the display
        int nSurfacesAtProbe = 0;            // CDDSurface objects alive during the probe
        int nLiveSurfaces = 0;               // CDDSurface objects the run left behind
        std::string problems;                // the fake's: references left, misuse
    };

    // The notes the log carries around the dialog's hooks: the hook's name
    // (HookName) before it runs, with a "/" in front after.
    static const char kRender[];
    static const char kRenderEnd[];
    static const char kInit[];
    static const char kInitEnd[];
    static const char kFree[];
    static const char kFreeEnd[];

    CFaultSession();
    CFaultSession(const CFaultSession&) = delete;
    CFaultSession& operator=(const CFaultSession&) = delete;

    Outcome Run(const std::vector<Answer>& answers);

private:
    void Play(CObservedVelmoraDlg& dlg);
    void Step(const char* pszName);
    void CheckFrame(const CObservedVelmoraDlg& dlg, size_t nStart);

    FakeDDraw& m_fake;
    Outcome m_outcome;
    int m_nSurfacesBefore;  // left by earlier runs
};
