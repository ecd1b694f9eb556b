#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "modaltask.h"
#include "probedlg.h"
#include "windowinfo.h"

namespace {

// Sends the message from a thread of its own, as another program does, and
// handles this thread's incoming sent messages until it has been answered
// (at most 5 s).
void SendFromAnotherThread(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::atomic<bool> answered(false);
    std::thread sender([&] {
        ::SendMessageW(hWnd, message, wParam, lParam);
        answered = true;
    });
    const DWORD dwStart = ::GetTickCount();
    while (!answered && ::GetTickCount() - dwStart < 5000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_SENDMESSAGE);
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (answered) {
        sender.join();
    } else {
        ADD_FAILURE() << "message " << message << " not answered within 5 s";
        sender.detach();
    }
}

void PostAndDispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::PostMessageW(hWnd, message, wParam, lParam);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

} // namespace

TEST(Dialog, ModalRunEndsOnEnterEscapeAndClose)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        INT_PTR nResult;
        std::vector<BOOL> exchanges;  // into the controls at the start; out of them on OK
    };
    const Case cases[] = {
        { "Enter", WM_KEYDOWN, VK_RETURN, IDOK, { FALSE, TRUE } },
        { "Escape", WM_KEYDOWN, VK_ESCAPE, IDCANCEL, { FALSE } },
        { "close command", WM_SYSCOMMAND, SC_CLOSE, IDCANCEL, { FALSE } },
        { "close message", WM_CLOSE, 0, IDCANCEL, { FALSE } },
    };
    for (UINT nIDTemplate : { IDD_PROBE, IDD_WITH_OK }) {
        for (const Case& c : cases) {
            CProbeDlg dlg(nIDTemplate);
            const INT_PTR nResult = RunModal(dlg, [&] {
                ::PostMessageW(dlg.m_hWnd, c.message, c.wParam, 0);
            });
            EXPECT_EQ(c.nResult, nResult) << c.what << " in " << nIDTemplate;
            EXPECT_EQ(c.exchanges, dlg.m_exchanges) << c.what << " in " << nIDTemplate;
            EXPECT_EQ(1, dlg.m_nDestroys) << c.what << " in " << nIDTemplate;
            // Unbound once its window is gone.
            EXPECT_EQ(nullptr, dlg.GetSafeHwnd()) << c.what << " in " << nIDTemplate;
        }
    }
}

TEST(Dialog, CloseBoxEndsTheModalRun)
{
    CProbeDlg dlg;
    const INT_PTR nResult = RunModal(dlg, [&] {
        // Find the close box on the caption through the window's own hit test,
        // then press and release the left button there.
        RECT rcWindow;
        ::GetWindowRect(dlg.m_hWnd, &rcWindow);
        POINT pt = { 0, 0 };
        const int yCaption = rcWindow.top + ::GetSystemMetrics(SM_CYFRAME) +
                             ::GetSystemMetrics(SM_CYCAPTION) / 2;
        for (int x = rcWindow.right - 1; x > rcWindow.left; --x) {
            if (dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, yCaption)) == HTCLOSE) {
                pt = { x - 2, yCaption };
                break;
            }
        }
        EXPECT_NE(0, pt.x);
        ::PostMessageW(dlg.m_hWnd, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(pt.x, pt.y));
        POINT ptClient = pt;
        ::ScreenToClient(dlg.m_hWnd, &ptClient);
        ::PostMessageW(dlg.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptClient.x, ptClient.y));
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ASSERT_FALSE(dlg.m_sysCommands.empty());
    EXPECT_EQ(static_cast<UINT>(SC_CLOSE), dlg.m_sysCommands.back().nID & 0xFFF0);
}

TEST(Dialog, DoModalReturnsTheValueTheDialogEndedWith)
{
    CProbeDlg dlg;
    EXPECT_EQ(42, RunModal(dlg, [&] { dlg.EndDialog(42); }));

    CProbeDlg missing(IDD_MISSING);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_TRUE(missing.m_exchanges.empty());
}

// Any process can send WM_INITDIALOG to a running dialog; only the one of the
// dialog manager initialises it, once for each run.
TEST(Dialog, InitialisesOncePerRunWhateverIsSentToIt)
{
    CProbeDlg dlg;
    for (int run = 0; run < 2; ++run) {
        dlg.m_exchanges.clear();
        RunModal(dlg, [&] {
            EXPECT_EQ(FALSE, dlg.SendMessage(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&dlg)));
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(std::vector<BOOL>{FALSE}, dlg.m_exchanges) << "run " << run;
    }
}

// A WM_INITDIALOG that arrives while the initialisation runs (sent from the
// loop of a message box it shows, say) does not initialise the dialog again.
TEST(Dialog, AWmInitDialogDuringTheInitialisationDoesNotInitialiseAgain)
{
    CProbeDlg dlg;
    int nNested = 0;
    dlg.m_onExchange = [&] {
        if (nNested++ == 0) {
            EXPECT_EQ(FALSE, dlg.SendMessage(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&dlg)));
        }
    };
    RunModal(dlg, [&] { dlg.EndDialog(IDCANCEL); });
    EXPECT_EQ(std::vector<BOOL>{FALSE}, dlg.m_exchanges);
}

// Any program can send a running dialog WM_DESTROY, WM_NCDESTROY and then
// WM_INITDIALOG with any lParam. None of them binds the window anew or ends
// its binding: the dialog goes on taking its messages and ends as usual.
TEST(Dialog, StaysBoundThroughDestroyAndInitMessagesFromOutside)
{
    const struct {
        const char* how;
        void (*deliver)(HWND, UINT, WPARAM, LPARAM);
    } ways[] = {
        { "sent from another thread", &SendFromAnotherThread },
        { "posted", &PostAndDispatch },
    };
    for (const auto& way : ways) {
        CProbeDlg dlg;
        CProbeDlg decoy;  // what a foreign lParam may happen to point at
        RunModal(dlg, [&] {
            const HWND hWnd = dlg.m_hWnd;
            way.deliver(hWnd, WM_DESTROY, 0, 0);
            way.deliver(hWnd, WM_NCDESTROY, 0, 0);
            for (LPARAM lParam : { reinterpret_cast<LPARAM>(&decoy), LPARAM(6) })
                PostAndDispatch(hWnd, WM_INITDIALOG, 0, lParam);

            EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(hWnd)) << way.how;
            EXPECT_EQ(hWnd, dlg.GetSafeHwnd()) << way.how;
            EXPECT_EQ(nullptr, decoy.GetSafeHwnd()) << way.how;
            EXPECT_EQ(0, dlg.m_nDestroys) << way.how;
            dlg.SendMessage(WM_COMMAND, IDC_FIRST);
            EXPECT_EQ(std::vector<UINT>{IDC_FIRST}, dlg.m_commands) << way.how;
            ::PostMessageW(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        EXPECT_EQ(1, dlg.m_nDestroys) << way.how;
        EXPECT_EQ(nullptr, dlg.GetSafeHwnd()) << way.how;
    }
}

// A message handled while a dialog's window is being made (sent by another
// program while the making waits for the system) may run another dialog to
// its end; both are bound to their objects and work. The system's hook on
// the window's creation stands in for that message here.
namespace {

CProbeDlg* g_pRunOnCreation;
HHOOK g_hCreationHook;

LRESULT CALLBACK RunADialogOnCreation(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && g_pRunOnCreation) {
        CProbeDlg* pInner = g_pRunOnCreation;
        g_pRunOnCreation = nullptr;
        RunModal(*pInner, [pInner] {
            pInner->SendMessage(WM_COMMAND, IDC_FIRST);
            pInner->EndDialog(IDCANCEL);
        });
    }
    return ::CallNextHookEx(g_hCreationHook, nCode, wParam, lParam);
}

BOOL CALLBACK EndDialogWindow(HWND hWnd, LPARAM /*lParam*/)
{
    if (ClassName(hWnd) == L"#32770")
        ::EndDialog(hWnd, IDABORT);
    return TRUE;
}

// An unbound dialog cannot be ended through its object: end the thread's
// dialogs by their windows.
void CALLBACK EndTheThreadsDialogs(HWND /*hWnd*/, UINT /*message*/, UINT_PTR /*nIDEvent*/, DWORD /*dwTime*/)
{
    ADD_FAILURE() << "a dialog still runs after 10 s: ended by its window";
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndDialogWindow, 0);
}

} // namespace

TEST(Dialog, ADialogRunWhileAnotherIsBeingMadeLeavesBothBound)
{
    CProbeDlg outer;
    CProbeDlg inner;
    g_pRunOnCreation = &inner;
    g_hCreationHook = ::SetWindowsHookExW(WH_CBT, &RunADialogOnCreation, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, g_hCreationHook);

    const UINT_PTR nBackstop = ::SetTimer(nullptr, 0, 10000, &EndTheThreadsDialogs);
    RunModal(outer, [&] {
        EXPECT_EQ(&outer, CWnd::FromHandlePermanent(outer.m_hWnd));
        outer.SendMessage(WM_COMMAND, IDC_FIRST);
        ::PostMessageW(outer.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    ::KillTimer(nullptr, nBackstop);
    ::UnhookWindowsHookEx(g_hCreationHook);
    EXPECT_EQ(nullptr, g_pRunOnCreation);
    EXPECT_EQ(std::vector<UINT>{IDC_FIRST}, inner.m_commands);
    EXPECT_EQ(std::vector<UINT>{IDC_FIRST}, outer.m_commands);
    EXPECT_EQ(1, inner.m_nDestroys);
    EXPECT_EQ(1, outer.m_nDestroys);
}
