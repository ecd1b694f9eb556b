/*
 * A repeating thread timer drives a small state machine: before the step, in it, after it, done.
 * Each tick finds its limit in the shared list by timer id and checks how long the current phase
 * has waited; the step itself is not timed. Stop ends every path, whether the dialog closed, time
 * ran out or the object is destroyed, and takes the limit off the list.
 */
#include "modallimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Seconds: posted input and the end of a dialog take milliseconds, also on a
// machine busy with other work.
std::chrono::milliseconds g_limit(10000);

const UINT kCheckEveryMs = 100;

// The limits whose timer runs; a step may start a run of its own.
std::vector<CModalLimit*>& Running()
{
    static std::vector<CModalLimit*> limits;
    return limits;
}

} // namespace

CModalLimit::CModalLimit(std::string runner, std::string waitingFor, std::function<HWND()> dialog)
    : m_runner(std::move(runner)), m_waitingFor(std::move(waitingFor)), m_dialog(std::move(dialog)),
      m_phase(Phase::kBeforeStep), m_since(Clock::now()),
      m_nTimer(::SetTimer(nullptr, 0, kCheckEveryMs, &CModalLimit::OnTimer))
{
    Running().push_back(this);
}

CModalLimit::~CModalLimit()
{
    Stop();
}

void CModalLimit::StepBegins()
{
    // Only a limit still waiting moves on; one that has expired stays done, and StepEnded likewise
    // does nothing for it.
    if (m_phase == Phase::kBeforeStep)
        m_phase = Phase::kInStep;
}

void CModalLimit::StepEnded()
{
    if (m_phase != Phase::kInStep)
        return;
    m_phase = Phase::kAfterStep;
    // The wait for the dialog's end is measured from here, so a long step uses up none of it.
    m_since = Clock::now();
}

std::chrono::milliseconds CModalLimit::SetLimit(std::chrono::milliseconds limit)
{
    const std::chrono::milliseconds before = g_limit;
    // Each check reads the limit afresh, so a change also applies to runs already under way.
    g_limit = limit;
    return before;
}

void CALLBACK CModalLimit::OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR nIDEvent, DWORD /*dwTime*/)
{
    for (CModalLimit* pLimit : Running()) {
        if (pLimit->m_nTimer == nIDEvent) {
            pLimit->Check();
            // Check may have erased the entry from the list, which invalidates the loop's
            // iterator, so the loop must not go on.
            return;
        }
    }
}

void CModalLimit::Check()
{
    if (m_phase == Phase::kInStep || m_phase == Phase::kDone)
        return;
    const HWND hDialog = m_dialog();
    if (m_phase == Phase::kAfterStep && !::IsWindow(hDialog)) {
        Stop();
        return;
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_since);
    if (waited < g_limit)
        return;
    // Worded before Stop, which sets the phase to done and would lose which wait it was.
    const std::string what = m_phase == Phase::kBeforeStep
                                 ? "its step never began: it waited for " + m_waitingFor
                                 : "the dialog's modal loop did not end after the step had returned: nothing "
                                   "ended the dialog";
    Stop();
    char caption[128] = "";
    ::GetWindowTextA(hDialog, caption, sizeof caption);
    ADD_FAILURE() << m_runner << " (dialog \"" << caption << "\"): " << what << " for " << waited.count()
                  << " ms; the dialog is ended now";
    if (::IsWindow(hDialog))
        ::EndDialog(hDialog, IDABORT);
}

void CModalLimit::Stop()
{
    // The destructor calls this again after a check has already stopped the limit.
    if (m_phase == Phase::kDone && !m_nTimer)
        return;
    m_phase = Phase::kDone;
    ::KillTimer(nullptr, m_nTimer);
    m_nTimer = 0;
    std::vector<CModalLimit*>& limits = Running();
    limits.erase(std::remove(limits.begin(), limits.end(), this), limits.end());
}
