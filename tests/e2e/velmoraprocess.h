#pragma once
#include <windows.h>

#include <string>
#include <vector>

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
    // The same for the executable that the environment variable names, whose
    // main window has that caption.
    std::string Start(const char* exeVariable, const wchar_t* caption);

    HWND MainWindow() const { return m_hMainWnd; }

    // Makes the main window the foreground window, active with the focus in
    // it, which gets the keys, with the pointer over its client area. Empty
    // once it is; otherwise what was seen.
    std::string BringToFront() const;

    // The middle of the part of the main window's client area that lies on
    // the screen, where the pointer reaches it.
    POINT OverClient() const;

    // Sizes the main window, as another program may, so that its client area
    // gets the given size, and waits until it has; empty once it has,
    // otherwise where the window is.
    std::string ResizeClient(int width, int height) const;

    // Waits for the main window's client area, as far as it lies on the
    // screen, to show the frame at the ring shift: outside the timing text,
    // pixel for pixel the ring pattern for the client size; inside it, text
    // of the text's colour on black. Empty once it does, otherwise the
    // differences at the last look.
    std::string WaitForFrame(int shift) const;

    // A visible top-level window of this process with that caption and window
    // class (null for any), waited for; null when none appears.
    HWND WaitForWindow(const wchar_t* caption, const wchar_t* className) const;

    // The visible windows of the main window's thread but the main window:
    // boxes, dialogs and menus over it.
    std::vector<HWND> WindowsOverTheMainWindow() const;

    // This process's visible top-level windows, for what a wait saw.
    std::string Windows() const;

    // Waits for the process to end; false when it keeps running.
    bool WaitForExit(DWORD* pExitCode) const;
    // Whether the process has ended, now, and with what code.
    bool HasEnded(DWORD* pExitCode) const;

private:
    std::vector<HWND> WindowsOfProcess(const wchar_t* caption, const wchar_t* className) const;

    PROCESS_INFORMATION m_pi;
    HWND m_hMainWnd;
};
