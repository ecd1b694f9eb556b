#pragma once
#include <windows.h>

#include <string>

// One run of Velmora.exe, started and watched from outside as a shell or
// another program would: its process, its windows, its exit. A run that is
// still going when the object goes is ended, so a failed test leaves no
// program behind.
class VelmoraProcess {
public:
    VelmoraProcess();
    ~VelmoraProcess();
    VelmoraProcess(const VelmoraProcess&) = delete;
    VelmoraProcess& operator=(const VelmoraProcess&) = delete;

    // Starts the executable that VELMORA_EXE names and waits for its main
    // window. An empty result is success; otherwise it says what went wrong.
    std::string Start();

    HWND MainWindow() const { return m_hMainWnd; }

    // Makes the main window the foreground window, which gets the keys, with
    // the pointer over it, for the wheel; false when it does not come to front.
    bool BringToFront() const;

    // Sizes the main window, as another program may, so that its client area
    // gets the given size.
    void SetClientSize(int width, int height) const;

    // Waits until the program has handled its input and Wine has had the time
    // to put its pixels on the screen, which it does only while the program
    // is idle.
    void Settle() const;

    // Waits for the main window's client area to show the frame at the ring
    // shift (see FrameDifferences); empty once it does, otherwise the last
    // differences seen.
    std::string WaitForFrame(int shift) const;

    // A visible top-level window of this process with that caption and window
    // class (null for any), waited for; null when none appears.
    HWND WaitForWindow(const wchar_t* caption, const wchar_t* className) const;

    // Waits for the process to end; false when it keeps running.
    bool WaitForExit(DWORD* pExitCode) const;

private:
    HWND FindWindowOfProcess(const wchar_t* caption, const wchar_t* className) const;

    PROCESS_INFORMATION m_pi;
    HWND m_hMainWnd;
};
