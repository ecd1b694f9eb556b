#pragma once
#include <windows.h>

#include <vector>

// Sees what the framework hands to the platform's default handling of the next
// dialog window this thread creates. It puts itself between that window and
// the dialog manager's procedure at creation, before the framework binds the
// window; from the binding on, a message reaches it only through Default() or
// because no table handles it. It notes the watched messages in the fake
// DirectDraw's call log ("Default WM_PAINT"), so that tests see them in order
// with the DirectDraw calls.
class CDefaultRecorder {
public:
    struct Call {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit CDefaultRecorder(std::vector<UINT> watched);
    ~CDefaultRecorder();
    CDefaultRecorder(const CDefaultRecorder&) = delete;
    CDefaultRecorder& operator=(const CDefaultRecorder&) = delete;

    // The watched messages that reached the default handling, in order.
    const std::vector<Call>& Calls() const { return m_calls; }
    size_t Count(UINT message) const;

private:
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<UINT> m_watched;
    std::vector<Call> m_calls;
    HHOOK m_hHook;
    HWND m_hWnd;
};
