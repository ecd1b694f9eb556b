#include "velmoraprocess.h"

#include "framecheck.h"
#include "waituntil.h"

#include <cstdlib>
#include <vector>

namespace {

// A generous bound for waits that end as soon as what they wait for happens.
const DWORD kWaitMs = 15000;
// Wine puts a program's pixels on the screen at the latest about 50 ms after
// it draws; this leaves room for that.
const DWORD kShowMs = 300;

std::wstring WindowText(HWND hWnd)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassName(HWND hWnd)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    return name;
}

struct Search {
    DWORD dwProcessId;
    const wchar_t* caption;
    const wchar_t* className;
    HWND hFound;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != search.dwProcessId || !::IsWindowVisible(hWnd))
        return TRUE;
    if (search.caption && WindowText(hWnd) != search.caption)
        return TRUE;
    if (search.className && ClassName(hWnd) != search.className)
        return TRUE;
    search.hFound = hWnd;
    return FALSE;
}

} // namespace

VelmoraProcess::VelmoraProcess() : m_pi(), m_hMainWnd(nullptr)
{
}

VelmoraProcess::~VelmoraProcess()
{
    if (!m_pi.hProcess)
        return;
    if (::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(m_pi.hProcess, 1);
        ::WaitForSingleObject(m_pi.hProcess, kWaitMs);
    }
    ::CloseHandle(m_pi.hThread);
    ::CloseHandle(m_pi.hProcess);
}

std::string VelmoraProcess::Start()
{
    const char* path = std::getenv("VELMORA_EXE");
    if (!path || !*path)
        return "VELMORA_EXE names no executable";

    std::vector<wchar_t> commandLine(MAX_PATH + 2, L'\0');
    commandLine[0] = L'"';
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, path, -1, &commandLine[1], MAX_PATH);
    if (n <= 0)
        return std::string("path too long: ") + path;
    commandLine[static_cast<size_t>(n)] = L'"';

    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &si, &m_pi))
        return "cannot start " + std::string(path) + ", error " + std::to_string(::GetLastError());

    m_hMainWnd = WaitForWindow(L"Velmora", L"#32770");
    if (!m_hMainWnd)
        return "no window \"Velmora\" appeared";
    Settle();
    return std::string();
}

bool VelmoraProcess::BringToFront() const
{
    ::SetForegroundWindow(m_hMainWnd);
    RECT rc;
    ::GetWindowRect(m_hMainWnd, &rc);
    ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    return WaitUntil([&] { return ::GetForegroundWindow() == m_hMainWnd; });
}

void VelmoraProcess::SetClientSize(int width, int height) const
{
    RECT rc = {0, 0, width, height};
    ::AdjustWindowRectEx(&rc, static_cast<DWORD>(::GetWindowLongW(m_hMainWnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(m_hMainWnd, GWL_EXSTYLE)));
    ::SetWindowPos(m_hMainWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VelmoraProcess::Settle() const
{
    ::WaitForInputIdle(m_pi.hProcess, kWaitMs);
    ::Sleep(kShowMs);
}

std::string VelmoraProcess::WaitForFrame(int shift) const
{
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        Settle();
        const std::string differences = FrameDifferences(m_hMainWnd, shift);
        if (differences.empty() || ::GetTickCount() - dwStart > kWaitMs)
            return differences;
    }
}

HWND VelmoraProcess::FindWindowOfProcess(const wchar_t* caption, const wchar_t* className) const
{
    Search search = {m_pi.dwProcessId, caption, className, nullptr};
    ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

HWND VelmoraProcess::WaitForWindow(const wchar_t* caption, const wchar_t* className) const
{
    HWND hFound = nullptr;
    WaitUntil([&] {
        hFound = FindWindowOfProcess(caption, className);
        return hFound || ::WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT;
    });
    return hFound;
}

bool VelmoraProcess::WaitForExit(DWORD* pExitCode) const
{
    if (::WaitForSingleObject(m_pi.hProcess, kWaitMs) != WAIT_OBJECT_0)
        return false;
    return ::GetExitCodeProcess(m_pi.hProcess, pExitCode) != 0;
}
