#pragma once
#include <windows.h>

// Counts the messages that must each make one frame of the main dialog: size
// messages, wheel messages and paint messages while not minimised. It sits in
// front of the window's procedure and passes every message on unchanged.
class CMessageCounter {
public:
    explicit CMessageCounter(HWND hWnd);
    ~CMessageCounter();
    CMessageCounter(const CMessageCounter&) = delete;
    CMessageCounter& operator=(const CMessageCounter&) = delete;

    int FrameMessages() const { return m_nFrameMessages; }

private:
    static LRESULT CALLBACK Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    WNDPROC m_pfnNext;
    int m_nFrameMessages;
};
