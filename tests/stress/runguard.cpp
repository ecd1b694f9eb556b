/*
 * Announced runs are timed by a watcher thread that sleeps on a condition variable and ends the
 * process when one outlasts its limit. Crashes take another path, through the process's unhandled
 * exception filter. m_mutex guards the run's name, the run count and the stop flag, while the
 * filter reads a plain buffer and so needs no lock.
 */
#include "runguard.h"

#include <chrono>
#include <cstdio>

namespace {

// Written only by the test's thread, read by the crash filter on the same thread.
char g_szCrashRun[512];

[[noreturn]] void Stop(const char* what, const char* run)
{
    std::fprintf(stderr, "%s during run: %s\n", what, run);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    // TerminateProcess is declared as returning, so the loop keeps the [[noreturn]] promise.
    for (;;) {
    }
}

} // namespace

CRunGuard::CRunGuard(DWORD dwMaxRunMs)
    : m_dwMaxRunMs(dwMaxRunMs), m_nRuns(0), m_bStop(false)
{
    // No error box and no debugger: a crash ends the process through OnCrash.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(&CRunGuard::OnCrash);
    // Started in the body, when every member that Watch uses has been initialised.
    m_watcher = std::thread([this] { Watch(); });
}

CRunGuard::~CRunGuard()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_changed.notify_all();
    m_watcher.join();
    ::SetUnhandledExceptionFilter(nullptr);
}

void CRunGuard::Begin(const std::string& run)
{
    std::snprintf(g_szCrashRun, sizeof g_szCrashRun, "%s", run.c_str());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_run = run;
        ++m_nRuns;
    }
    m_changed.notify_all();
}

void CRunGuard::End()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_run.clear();
    }
    m_changed.notify_all();
}

LONG WINAPI CRunGuard::OnCrash(EXCEPTION_POINTERS* pInfo)
{
    char what[64];
    std::snprintf(what, sizeof what, "exception 0x%08lx",
                  static_cast<unsigned long>(pInfo->ExceptionRecord->ExceptionCode));
    Stop(what, g_szCrashRun);
}

void CRunGuard::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        if (m_run.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const unsigned nRun = m_nRuns;
        // The count tells a new run from the old one even when End and Begin both happen before
        // this thread wakes.
        const bool bChanged = m_changed.wait_for(lock, std::chrono::milliseconds(m_dwMaxRunMs), [&] {
            return m_bStop || m_nRuns != nRun || m_run.empty();
        });
        if (!bChanged)
            Stop("hang", m_run.c_str());
    }
}
