/*
 * Plays a fixed script of window messages against the modal dialog while the fake DirectDraw logs
 * the calls and answers the chosen ones with failures. Run resets the fake, arms the failures and
 * starts the dialog; the hook callback adds notes to the log and has each finished Render checked
 * against the back buffer's pixels. Results gather in m_outcome, which Run clears at the start and
 * completes once the dialog is destroyed.
 */
#include "faultsession.h"

#include "clientsize.h"
#include "ddsurface.h"
#include "expectedframe.h"
#include "fakeddraw.h"
#include "fakeframe.h"
#include "fakesurface.h"
#include "messageboxwatcher.h"
#include "modaltask.h"
#include "picture.h"
#include "resource.h"
#include "observedvelmoradlg.h"
#include "surfacecount.h"
#include "windowsteps.h"

// These must equal the HookName texts, with the "/" that Run adds, because readers of the log
// compare whole strings.
const char CFaultSession::kRender[] = "Render";
const char CFaultSession::kRenderEnd[] = "/Render";
const char CFaultSession::kInit[] = "InitDirectDraw";
const char CFaultSession::kInitEnd[] = "/InitDirectDraw";
const char CFaultSession::kFree[] = "FreeDirectDraw";
const char CFaultSession::kFreeEnd[] = "/FreeDirectDraw";

CFaultSession::CFaultSession()
    : m_fake(FakeDDraw::Instance()), m_nSurfacesBefore(0)
{
}

CFaultSession::Outcome CFaultSession::Run(const std::vector<Answer>& answers)
{
    m_fake.Reset();
    m_outcome = Outcome();
    // Surfaces left by an earlier run are subtracted later: with 1 left over and 3 alive at the
    // probe, nSurfacesAtProbe is 2.
    m_nSurfacesBefore = LiveDDSurfaces();
    for (const Answer& answer : answers)
        m_fake.FailCallAt(answer.index, answer.hr);
    {
        // The block destroys the dialog before the live surfaces and the fake's problems are read;
        // otherwise surfaces it still owned would count as left behind.
        CMessageBoxWatcher watcher;
        CObservedVelmoraDlg dlg;
        size_t nRenderStart = 0;
        dlg.m_onHook = [&](DialogHook hook, bool bAfter) {
            // The notes that the judgement of a run reads (kRender, kRenderEnd, ...).
            if (hook == DialogHook::kRestoreSurfaces)
                return;
            m_fake.Note((bAfter ? "/" : "") + std::string(HookName(hook)));
            // Taken after the note is added, so the check starts at the first entry past "Render".
            if (hook == DialogHook::kRender && !bAfter)
                nRenderStart = m_fake.Calls().size();
            if (hook == DialogHook::kRender && bAfter)
                CheckFrame(dlg, nRenderStart);
        };
        RunModal(dlg, [&] { Play(dlg); });
        for (const CMessageBoxWatcher::Box& box : watcher.Seen())
            m_outcome.messages.push_back(box.text);
    }
    m_outcome.nLiveSurfaces = LiveDDSurfaces() - m_nSurfacesBefore;
    m_outcome.problems = m_fake.Problems();
    m_outcome.calls = m_fake.Calls();
    return m_outcome;
}

void CFaultSession::Play(CObservedVelmoraDlg& dlg)
{
    const HWND hWnd = dlg.GetSafeHwnd();

    Step("resize");
    ResizeClientAndPaint(hWnd, 160, 120);
    Step("paint");
    Repaint(hWnd);
    Step("wheel away");
    SendWheel(hWnd, WHEEL_DELTA);
    Step("wheel away");
    SendWheel(hWnd, WHEEL_DELTA);
    Step("wheel toward");
    SendWheel(hWnd, -WHEEL_DELTA);
    Step("resize");
    ResizeClientAndPaint(hWnd, 176, 112);

    Step("minimise");
    SystemCommand(hWnd, SC_MINIMIZE);
    Step("paint minimised");
    Repaint(hWnd);
    Step("restore");
    SystemCommand(hWnd, SC_RESTORE);

    // The About box runs its own loop; the main window is painted under it.
    Step("about");
    // The task is in place before the command opens the box, because the IDOK it posts ends that
    // box's loop and lets the script go on.
    CModalTask closeAbout([&] {
        Repaint(hWnd);
        ::PostMessageW(FindOwnedDialog(hWnd), WM_COMMAND, IDOK, 0);
    });
    SystemCommand(hWnd, IDM_ABOUTBOX);

    Step("display mode change");
    m_fake.Fail("IDirectDraw7::TestCooperativeLevel", DDERR_WRONGMODE);
    Repaint(hWnd);
    Step("lost at the lock");
    m_fake.LoseSurface(dlg.m_Screen.BackBuffer());
    Repaint(hWnd);
    Step("lost at the present");
    m_fake.LoseSurface(dlg.m_Screen.PrimarySurface());
    Repaint(hWnd);

    m_outcome.nProbeBegin = m_fake.Calls().size();
    Step("probe");
    ResizeClientAndPaint(hWnd, 150, 110);
    Repaint(hWnd);
    m_outcome.nSurfacesAtProbe = LiveDDSurfaces() - m_nSurfacesBefore;
    m_outcome.bDirectDrawAtProbe = dlg.m_Screen.DirectDrawObject() != nullptr;
    // When the object is gone probeFault stays empty, so an empty text means a match only if
    // bDirectDrawAtProbe is true.
    if (m_outcome.bDirectDrawAtProbe)
        m_outcome.probeFault = DisplayDifferences(dlg);
    m_outcome.nProbeEnd = m_fake.Calls().size();

    Step("close");
    SystemCommand(hWnd, SC_CLOSE);
}

// RecoveryFaults matches these notes by text: "== minimise" and "== paint minimised" mark a window
// that gets no present, and any other step ends that state.
void CFaultSession::Step(const char* pszName)
{
    m_fake.Note(std::string("== ") + pszName);
}

void CFaultSession::CheckFrame(const CObservedVelmoraDlg& dlg, size_t nStart)
{
    const FakeSurface* pBack = m_fake.Surface(dlg.m_Screen.BackBuffer());
    const int nBack = m_fake.IdOf(dlg.m_Screen.BackBuffer());
    bool bFilled = false, bLocked = false, bTextCopied = false;
    const std::vector<FakeCall>& calls = m_fake.Calls();
    // A later call overwrites an earlier result: a lock that answers DDERR_SURFACELOST and then
    // succeeds on the retry leaves bLocked true.
    for (size_t i = nStart; i < calls.size(); ++i) {
        if (calls[i].object != nBack)
            continue;
        const bool bOk = SUCCEEDED(calls[i].result);
        if (calls[i].method == "IDirectDrawSurface7::Blt" && (calls[i].flags & DDBLT_COLORFILL))
            bFilled = bOk;
        else if (calls[i].method == "IDirectDrawSurface7::Lock")
            bLocked = bOk;
        else if (calls[i].method == "IDirectDrawSurface7::BltFast")
            bTextCopied = bOk;
    }

    const Picture frame = pBack->Bitmap().ToPicture();
    const RECT rcWhole = {0, 0, frame.Width(), frame.Height()};
    const SIZE client = ClientSize(dlg.GetSafeHwnd());
    ExpectedFrame expected(SIZE{frame.Width(), frame.Height()}, frame.Format());
    if (bLocked)
        expected.DrawRings(client, dlg.RingShift());
    const FakeSurface* pText = dlg.TextSurface() ? m_fake.Surface(dlg.TextSurface()->SurfaceInterface()) : nullptr;
    if (bTextCopied && pText)
        expected.PutText(pText->Bitmap().ToPicture());

    // With neither a lock nor a fill the buffer's earlier pixels are unknown, so only a copied
    // text is checked.
    std::string fault;
    if (bLocked || bFilled) {
        // Without the fill only the pixels that the rings reach are known.
        const RECT rcKnown = bFilled ? rcWhole : RECT{0, 0, client.cx / 2 * 2 + 1, client.cy / 2 * 2 + 1};
        const std::string differences = expected.DifferencesIn(frame.Part(rcKnown));
        if (!differences.empty())
            fault += (bLocked ? "not the rings: " : "not black: ") + differences;
    }
    if (bTextCopied) {
        RECT rcText;
        ::IntersectRect(&rcText, &expected.TextRect(), &rcWhole);
        // The text can reach past the buffer's edge, so only the overlap is cut out, and its
        // corner is passed along to compare it at its own place in the frame.
        const std::string differences = expected.DifferencesIn(frame.Part(rcText), POINT{rcText.left, rcText.top});
        if (!differences.empty())
            fault += (fault.empty() ? "" : "; ") + std::string("not the text: ") + differences;
    }
    if (!fault.empty())
        m_outcome.frameFaults.push_back("frame from call " + std::to_string(nStart) + ": " + fault);
}
