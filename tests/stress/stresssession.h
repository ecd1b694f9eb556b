#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "observedvelmoradlg.h"

// One session of the main dialog: the dialog run modally with the step inside
// its loop once it is initialised and shown (the step, or input it posts,
// must end it), every message box it shows read and closed.
class CStressSession {
public:
    // Counts the CDDSurface objects that earlier sessions left.
    CStressSession();

    void Run(const std::function<void(CObservedVelmoraDlg&)>& step);

    // The texts of the message boxes the session showed, in order.
    const std::vector<std::wstring>& Boxes() const { return m_boxes; }
    // CDDSurface objects alive now that were not when this object was made.
    int NewSurfaces() const;

private:
    int m_nSurfacesBefore;
    std::vector<std::wstring> m_boxes;
};
