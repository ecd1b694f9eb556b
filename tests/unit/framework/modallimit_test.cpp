#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <chrono>
#include <cstring>
#include <functional>

#include "modallimit.h"
#include "modaltask.h"
#include "probedlg.h"

namespace {

// The limit shortened, so that each case waits a fraction of a second.
class ModalLimitTest : public ::testing::Test {
protected:
    void SetUp() override { m_before = CModalLimit::SetLimit(std::chrono::milliseconds(300)); }
    void TearDown() override { CModalLimit::SetLimit(m_before); }

private:
    std::chrono::milliseconds m_before{0};
};

// Ends every dialog of this thread a few seconds on, with IDCANCEL: a limit
// that fails to end a loop fails the case then, instead of hanging the test.
class CBackstop {
public:
    CBackstop() : m_nTimer(::SetTimer(nullptr, 0, 3000, &CBackstop::OnTimer)) {}
    ~CBackstop() { ::KillTimer(nullptr, m_nTimer); }
    CBackstop(const CBackstop&) = delete;
    CBackstop& operator=(const CBackstop&) = delete;

private:
    static void CALLBACK OnTimer(HWND /*hWnd*/, UINT /*message*/, UINT_PTR /*nIDEvent*/, DWORD /*dwTime*/)
    {
        ::EnumThreadWindows(::GetCurrentThreadId(), &CBackstop::EndIfDialog, 0);
    }

    static BOOL CALLBACK EndIfDialog(HWND hWnd, LPARAM /*lParam*/)
    {
        char name[16] = "";
        ::GetClassNameA(hWnd, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0)
            ::EndDialog(hWnd, IDCANCEL);
        return TRUE;
    }

    UINT_PTR m_nTimer;
};

// A modal loop that nothing ends fails the test with a message that says what
// was waited for, and the dialog is ended, so that the test goes on.
TEST_F(ModalLimitTest, EndsALoopNothingEndsAndSaysWhatItWaitedFor)
{
    struct Case {
        const char* what;
        std::function<INT_PTR()> run;  // answers what the ended dialog's DoModal returned
        const char* message;
    };
    const Case cases[] = {
        {"a modal run whose step leaves its dialog open",
         [] {
             CProbeDlg dlg;
             return RunModal(dlg, [] {});
         },
         "the dialog's modal loop did not end after the step had returned"},
        {"a task in a nested dialog that nothing ends",
         [] {
             CProbeDlg dlg;
             INT_PTR nInner = 0;
             RunModal(dlg, [&] {
                 CProbeDlg inner(IDD_WITH_OK, &dlg);
                 CModalTask task([] {});
                 nInner = inner.DoModal();
                 dlg.EndDialog(IDOK);
             });
             return nInner;
         },
         "CModalTask (dialog \"Info"},
        {"a run whose step never begins",
         [] {
             CProbeDlg dlg;
             CModalLimit limit("a run", "a step that never comes", [&] { return dlg.GetSafeHwnd(); });
             return dlg.DoModal();
         },
         "a run (dialog \"Probe\"): its step never began: it waited for a step that never comes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        INT_PTR nResult = 0;
        CBackstop backstop;
        EXPECT_NONFATAL_FAILURE(nResult = c.run(), c.message);
        EXPECT_EQ(IDABORT, nResult);
    }
}

} // namespace
