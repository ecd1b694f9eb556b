/*
 * Runs the dialog modally around a caller's step, collects message box texts, and measures
 * surfaces against a count taken at construction.
 */
#include "stresssession.h"

#include "messageboxwatcher.h"
#include "modaltask.h"
#include "observedvelmoradlg.h"
#include "surfacecount.h"

CStressSession::CStressSession()
    : m_nSurfacesBefore(LiveDDSurfaces())
{
}

void CStressSession::Run(const std::function<void(CObservedVelmoraDlg&)>& step)
{
    // Declared before the dialog, so it is destroyed after it.
    CMessageBoxWatcher watcher;
    CObservedVelmoraDlg dlg;
    RunModal(dlg, [&] { step(dlg); });
    for (const CMessageBoxWatcher::Box& box : watcher.Seen())
        m_boxes.push_back(box.text);
}

int CStressSession::NewSurfaces() const
{
    return LiveDDSurfaces() - m_nSurfacesBefore;
}
