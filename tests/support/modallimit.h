#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

// A limit on how long a test's modal run may wait with nothing of its own to
// do: for its step to begin (the dialog to be ready for it), and, once the
// step has returned, for the dialog's loop to end. The step's own work is
// not limited. When the time is up, the running test fails with a message
// that says what was waited for, and the dialog is ended, so that this test
// and the ones after it go on instead of waiting for ctest's limit.
//
// The clock is a thread timer, which any loop of this thread dispatches.
class CModalLimit {
public:
    // runner names the run in the message, waitingFor what it waits for
    // before the step ("the dialog to be shown"); dialog tells the window
    // whose loop the run waits on, null while there is none yet.
    CModalLimit(std::string runner, std::string waitingFor, std::function<HWND()> dialog);
    ~CModalLimit();
    CModalLimit(const CModalLimit&) = delete;
    CModalLimit& operator=(const CModalLimit&) = delete;

    void StepBegins();
    // From now on the dialog's loop must end.
    void StepEnded();

    // The limit of every run; tests of the limit itself shorten it. Returns
    // the one before.
    static std::chrono::milliseconds SetLimit(std::chrono::milliseconds limit);

private:
    enum class Phase { kBeforeStep, kInStep, kAfterStep, kDone };
    typedef std::chrono::steady_clock Clock;

    static void CALLBACK OnTimer(HWND hWnd, UINT message, UINT_PTR nIDEvent, DWORD dwTime);
    void Check();
    void Stop();

    std::string m_runner;
    std::string m_waitingFor;
    std::function<HWND()> m_dialog;
    Phase m_phase;
    Clock::time_point m_since;  // the start of the phase
    UINT_PTR m_nTimer;
};
