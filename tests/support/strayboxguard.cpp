// Linked into every Windows test executable: a message box that nobody
// answers fails the running test within seconds and names its text, instead
// of leaving the test waiting on it until ctest kills it. Boxes that a test
// provokes on purpose are answered by its CMessageBoxWatcher (or its own
// code) within milliseconds; only a box left open longer counts as stray.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "windowinfo.h"

namespace {

const DWORD kStrayAfterMs = 3000;
const DWORD kPollMs = 200;

class StrayBoxGuard : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_bStop = false;
        m_thread = std::thread([this] { Watch(); });
    }

    void TearDown() override
    {
        m_bStop = true;
        m_thread.join();
    }

private:
    // Tests script what GetTickCount answers the program: the guard keeps
    // its own clock.
    typedef std::chrono::steady_clock Clock;

    struct Seen {
        HWND hBox;
        Clock::time_point since;
    };

    static BOOL CALLBACK OnWindow(HWND hWnd, LPARAM lParam)
    {
        if (IsMessageBox(hWnd))
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
    }

    void Watch()
    {
        std::vector<Seen> seen;
        while (!m_bStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            std::vector<HWND> boxes;
            ::EnumWindows(&StrayBoxGuard::OnWindow, reinterpret_cast<LPARAM>(&boxes));
            std::vector<Seen> still;
            const Clock::time_point now = Clock::now();
            for (HWND hBox : boxes) {
                Clock::time_point since = now;
                for (const Seen& s : seen)
                    if (s.hBox == hBox)
                        since = s.since;
                if (now - since < std::chrono::milliseconds(kStrayAfterMs)) {
                    still.push_back({hBox, since});
                    continue;
                }
                Fail(hBox);
            }
            seen = still;
        }
    }

    // Names the box on the error stream at once (the run may still be killed),
    // fails the running test, and closes the box so that the test goes on.
    static void Fail(HWND hBox)
    {
        const std::string text = Narrow(MessageBoxText(hBox));
        const std::string caption = Narrow(WindowText(hBox));
        std::fprintf(stderr, "a message box nobody answered for %lu ms: \"%s\" (caption \"%s\")\n",
                     static_cast<unsigned long>(kStrayAfterMs), text.c_str(), caption.c_str());
        std::fflush(stderr);
        ADD_FAILURE() << "a message box nobody answered: \"" << text << "\"";
        const int nButton = ::GetDlgItem(hBox, IDOK) ? IDOK : IDCANCEL;
        ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(hBox, nButton)));
    }

    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

const ::testing::Environment* const g_pStrayBoxGuard =
    ::testing::AddGlobalTestEnvironment(new StrayBoxGuard);

} // namespace
