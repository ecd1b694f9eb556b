#pragma once
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends the process with a line naming the run when a run hangs or crashes,
// instead of leaving a test waiting or a debugger starting. Runs are
// announced one after another; each must end within the given time.
class CRunGuard {
public:
    explicit CRunGuard(DWORD dwMaxRunMs);
    ~CRunGuard();
    CRunGuard(const CRunGuard&) = delete;
    CRunGuard& operator=(const CRunGuard&) = delete;

    void Begin(const std::string& run);
    void End();

private:
    static LONG WINAPI OnCrash(EXCEPTION_POINTERS* pInfo);
    void Watch();

    DWORD m_dwMaxRunMs;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_run;   // empty between runs
    unsigned m_nRuns;    // counts Begin calls, so that a new run restarts the clock
    bool m_bStop;
    std::thread m_watcher;
};
