/*
 * Starts a program named by an environment variable, finds its main window, and watches and drives
 * it from outside through window searches, input and pictures of the screen. Start must succeed
 * first: it fills the process handles and the main window's handle, on which the other methods
 * rest. Window searches go through an enumeration callback that gathers matches in a Search. The
 * methods that wait for a state return an empty string once it has come and a description of what
 * was seen otherwise, so a caller can pass the text on as it is.
 */
#include "velmoraprocess.h"

#include <cstdlib>

#include "clientsize.h"
#include "display.h"
#include "expectedframe.h"
#include "screenpicture.h"
#include "userinput.h"
#include "waituntil.h"
#include "windowinfo.h"

namespace {

std::wstring Widen(const char* text)
{
    // Given a length of -1, the call counts the terminator too: "a.exe" asks for 6 characters, and
    // 5 are left once the last is dropped.
    std::wstring wide(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], static_cast<int>(wide.size()));
    wide.pop_back();  // the terminator
    return wide;
}

// Handed to the enumeration callbacks through their LPARAM. A null caption or className matches
// any window; hMain is read only by MatchOtherWindow, the other criteria only by MatchWindow.
struct Search {
    DWORD dwProcessId;
    const wchar_t* caption;
    const wchar_t* className;
    std::vector<HWND> found;
    HWND hMain;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    // TRUE keeps the enumeration going, so a window that does not match is passed over and the
    // search goes on to the next.
    if (dwProcessId != search.dwProcessId || !::IsWindowVisible(hWnd))
        return TRUE;
    if (search.caption && WindowText(hWnd) != search.caption)
        return TRUE;
    if (search.className && ClassName(hWnd) != search.className)
        return TRUE;
    search.found.push_back(hWnd);
    return TRUE;
}

BOOL CALLBACK MatchOtherWindow(HWND hWnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    if (hWnd != search.hMain && ::IsWindowVisible(hWnd))
        search.found.push_back(hWnd);
    return TRUE;
}

} // namespace

VelmoraProcess::VelmoraProcess() : m_pi(), m_hMainWnd(nullptr)
{
}

VelmoraProcess::~VelmoraProcess()
{
    // Without a process handle no process was started, and there is nothing to end or close.
    if (!m_pi.hProcess)
        return;
    // A wait of 0 ms only asks whether the process still runs. TerminateProcess returns before the
    // process is gone, hence the second wait.
    if (::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(m_pi.hProcess, 1);
        ::WaitForSingleObject(m_pi.hProcess, kWaitLimitMs);
    }
    ::CloseHandle(m_pi.hThread);
    ::CloseHandle(m_pi.hProcess);
}

std::string VelmoraProcess::Start()
{
    return Start("VELMORA_EXE", L"Velmora");
}

std::string VelmoraProcess::Start(const char* exeVariable, const wchar_t* caption)
{
    const char* path = std::getenv(exeVariable);
    if (!path || !*path)
        return std::string(exeVariable) + " names no executable";

    // The quotes keep a path with spaces in one piece. CreateProcessW may write into its command
    // line, so it gets a buffer of its own.
    std::wstring commandLine = L"\"" + Widen(path) + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi))
        return "cannot start " + std::string(path) + ", error " + std::to_string(::GetLastError());

    // Comes after CreateProcessW because the search compares each window's process id with the one
    // in m_pi.
    m_hMainWnd = WaitForWindow(caption, L"#32770");
    if (!m_hMainWnd)
        return "no window \"" + Narrow(caption) + "\" appeared; the program has " + Windows();
    // The dialog's set-up has run once the program first waits for input.
    if (::WaitForInputIdle(m_pi.hProcess, kWaitLimitMs) != 0)
        return "the program did not come to wait for input";
    return std::string();
}

std::string VelmoraProcess::BringToFront() const
{
    ::SetForegroundWindow(m_hMainWnd);
    const std::string problem = MovePointerTo(OverClient());
    if (!problem.empty())
        return problem;
    const HWND hMain = m_hMainWnd;
    HWND hForeground = nullptr;
    const std::string inFront = WaitUntil("the main window in front", [&] {
        hForeground = ::GetForegroundWindow();
        return hForeground == hMain;
    }, [&] { return Text(hForeground) + " in front"; });
    // Being in front does not yet mean having the keyboard focus, so that is waited for
    // separately, and only once the window is in front.
    return inFront.empty() ? WaitForKeyboardFocus(hMain) : inFront;
}

POINT VelmoraProcess::OverClient() const
{
    const RECT client = ClientOnScreen(m_hMainWnd);
    const RECT visible = ClientPartOnScreen(m_hMainWnd);
    // The visible part is relative to the client area, so its middle is shifted by the client's
    // place on the screen. With the client's left edge at -100 and columns 100 to 400 visible, x
    // is -100 + 250 = 150.
    return POINT{client.left + (visible.left + visible.right) / 2, client.top + (visible.top + visible.bottom) / 2};
}

std::string VelmoraProcess::ResizeClient(int width, int height) const
{
    ::ResizeClient(m_hMainWnd, width, height);
    const SIZE size = {width, height};
    const HWND hMain = m_hMainWnd;
    return WaitUntil("the client size " + Text(size), [&] { return ClientSize(hMain) == size; },
                     [&] { return WindowState(hMain); });
}

std::string VelmoraProcess::WaitForFrame(int shift) const
{
    // Wine puts the program's pixels on the screen once it goes idle: the
    // screen is looked at until it shows the frame.
    const HWND hMain = m_hMainWnd;
    const DDPIXELFORMAT pf = DisplayPixelFormat();
    return WaitUntilNoDifferences("the frame at shift " + std::to_string(shift), [&] {
        const RECT visible = ClientPartOnScreen(hMain);
        // With no pixel on the screen there is nothing to compare; this is reported as a
        // difference, so that an empty picture cannot pass for the right frame.
        if (::IsRectEmpty(&visible))
            return std::string("the client area is off the screen");
        ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hMain), shift, pf);
        expected.ExpectPrintedText();
        return expected.DifferencesIn(ClientPicture(hMain, visible, pf), POINT{visible.left, visible.top});
    });
}

std::vector<HWND> VelmoraProcess::WindowsOfProcess(const wchar_t* caption, const wchar_t* className) const
{
    Search search = {m_pi.dwProcessId, caption, className, {}, nullptr};
    ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND VelmoraProcess::WaitForWindow(const wchar_t* caption, const wchar_t* className) const
{
    // The caller tells what it missed, with Windows().
    HWND hFound = nullptr;
    WaitUntil("the window", [&] {
        const std::vector<HWND> found = WindowsOfProcess(caption, className);
        hFound = found.empty() ? nullptr : found.front();
        // The end of the process also ends the wait, since no window can come from it any more;
        // hFound is then null unless this look still found one.
        return hFound || ::WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT;
    }, [] { return std::string(); });
    return hFound;
}

std::vector<HWND> VelmoraProcess::WindowsOverTheMainWindow() const
{
    Search search = {m_pi.dwProcessId, nullptr, nullptr, {}, m_hMainWnd};
    ::EnumThreadWindows(::GetWindowThreadProcessId(m_hMainWnd, nullptr), &MatchOtherWindow,
                        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string VelmoraProcess::Windows() const
{
    std::string text;
    for (HWND hWnd : WindowsOfProcess(nullptr, nullptr))
        text += (text.empty() ? "" : ", ") + Text(hWnd);
    if (text.empty())
        text = "no visible window";
    if (::WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT)
        text += ", and it has ended";
    return text;
}

bool VelmoraProcess::HasEnded(DWORD* pExitCode) const
{
    // The wait comes first because GetExitCodeProcess also succeeds for a running process, giving
    // STILL_ACTIVE. While the process runs, *pExitCode is left untouched.
    return ::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_OBJECT_0 &&
           ::GetExitCodeProcess(m_pi.hProcess, pExitCode) != 0;
}

bool VelmoraProcess::WaitForExit(DWORD* pExitCode) const
{
    if (::WaitForSingleObject(m_pi.hProcess, kWaitLimitMs) != WAIT_OBJECT_0)
        return false;
    return ::GetExitCodeProcess(m_pi.hProcess, pExitCode) != 0;
}
