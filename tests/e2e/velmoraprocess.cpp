#include "velmoraprocess.h"

#include <cstdlib>

#include "clientsize.h"
#include "framecheck.h"
#include "waituntil.h"
#include "windowinfo.h"

namespace {

// A generous bound for waits that end as soon as what they wait for happens.
const DWORD kWaitMs = 15000;
// Wine puts a program's pixels on the screen at the latest about 50 ms after
// it draws; this leaves room for that.
const DWORD kShowMs = 300;

std::wstring Widen(const char* text)
{
    std::wstring wide(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], static_cast<int>(wide.size()));
    wide.pop_back();  // the terminator
    return wide;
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

    std::wstring commandLine = L"\"" + Widen(path) + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi))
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
    ResizeClient(m_hMainWnd, width, height);
}

void VelmoraProcess::Settle() const
{
    ::WaitForInputIdle(m_pi.hProcess, kWaitMs);
    ::Sleep(kShowMs);
}

std::string VelmoraProcess::WaitForFrame(int shift) const
{
    std::string differences;
    WaitUntil([&] {
        Settle();
        differences = FrameDifferences(m_hMainWnd, shift);
        return differences.empty();
    });
    return differences;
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
