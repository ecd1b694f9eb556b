// Every DirectDraw call of a whole session, failed once each: the session
// must end cleanly and do what the failure calls for.
#include <windows.h>
#include <ddraw.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "faultsession.h"
#include "runguard.h"

namespace {

const wchar_t kInitFailed[] = L"Failed initializing DirectDraw";
const wchar_t kSurfaceFailed[] = L"Failed creating DirectDraw Surface";
const wchar_t kTextFailed[] = L"Failed creating Text Surface";

typedef std::vector<FakeCall> Log;

bool IsNote(const FakeCall& call)
{
    return call.method.find("::") == std::string::npos && call.method != "DirectDrawCreateEx";
}

bool Is(const FakeCall& call, const char* pszMethod)
{
    return call.method == pszMethod;
}

bool IsPresent(const FakeCall& call)
{
    return Is(call, "IDirectDrawSurface7::Blt") && call.other && call.flags == DDBLT_WAIT;
}

// The next call after i that is not a note, or log.size().
size_t NextCall(const Log& log, size_t i)
{
    do
        ++i;
    while (i < log.size() && IsNote(log[i]));
    return i;
}

// A step of opening the screen, whose failure fails the whole set-up.
bool IsOpenStep(const Log& log, size_t i)
{
    const FakeCall& call = log[i];
    return Is(call, "DirectDrawCreateEx") || Is(call, "IDirectDraw7::CreateClipper")
        || Is(call, "IDirectDrawClipper::SetHWnd") || Is(call, "IDirectDrawSurface7::SetClipper")
        || (Is(call, "IDirectDraw7::SetCooperativeLevel") && Is(log[i - 1], "DirectDrawCreateEx"))
        || (Is(call, "IDirectDraw7::CreateSurface")
            && (call.caps & (DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE)))
        || (Is(call, "IDirectDrawSurface7::GetSurfaceDesc") && Is(log[i - 1], "IDirectDraw7::CreateSurface")
            && (log[i - 1].caps & DDSCAPS_PRIMARYSURFACE))
        // the back buffer's memory, had at once
        || (Is(call, "IDirectDrawSurface7::Lock") && Is(log[i - 1], "IDirectDraw7::CreateSurface")
            && (log[i - 1].caps & DDSCAPS_3DDEVICE));
}

// The message boxes that the set-ups of the log must have shown, from what
// their calls answered: of each failed set-up its first failure, of opening
// the screen, of the work surface or of the text surface, which a screen that
// did not open does not ask for. A run followed by another of the same
// set-up (its window changed meanwhile) counts for nothing.
std::vector<std::wstring> ExpectedMessages(const Log& log)
{
    std::vector<std::wstring> messages;
    for (size_t i = 0; i < log.size(); ++i) {
        if (!Is(log[i], CFaultSession::kInit))
            continue;
        bool bOpening = false, bOpenFailed = false;
        bool bWorkMade = false, bWorkFailed = false, bTextMade = false, bTextFailed = false;
        size_t j = i + 1;
        for (; !Is(log[j], CFaultSession::kInitEnd); ++j) {
            if (Is(log[j], CFaultSession::kRender)) {  // a frame painted meanwhile
                while (!Is(log[j], CFaultSession::kRenderEnd))
                    ++j;
                continue;
            }
            const bool bFailed = FAILED(log[j].result);
            if (IsOpenStep(log, j)) {
                bOpening = true;
                bOpenFailed |= bFailed;
            } else if (Is(log[j], "IDirectDraw7::CreateSurface")) {
                if (bOpening && !bOpenFailed && !bWorkMade) {
                    bWorkMade = true;
                    bWorkFailed = bFailed;
                } else {
                    bTextMade = true;
                    bTextFailed = bFailed;
                }
            } else if (bTextMade && (Is(log[j], "IDirectDrawSurface7::Restore")
                                     || Is(log[j], "IDirectDrawSurface7::GetDC")
                                     || Is(log[j], "IDirectDrawSurface7::ReleaseDC"))) {
                bTextFailed |= bFailed;  // drawing the underscores
            }
        }
        if (j + 1 < log.size() && Is(log[j + 1], CFaultSession::kFree))
            continue;
        if (bOpenFailed)
            messages.push_back(kInitFailed);
        else if (bWorkFailed)
            messages.push_back(kSurfaceFailed);
        else if (bTextFailed)
            messages.push_back(kTextFailed);
    }
    return messages;
}

// What the recovery from a lost or busy surface and from a display-mode
// change must look like in the log, and that every frame is presented.
std::vector<std::string> RecoveryFaults(const Log& log)
{
    std::vector<std::string> faults;
    auto fault = [&](size_t i, const char* pszWhat) {
        faults.push_back(std::to_string(i) + ": " + log[i].ToString() + ": " + pszWhat);
    };
    auto at = [&](size_t i, const char* pszMethod) { return i < log.size() && Is(log[i], pszMethod); };
    // Only a screen whose every opening step succeeded draws and presents
    // (its clipper attached last); a minimised window gets no present.
    bool bOpen = false, bMinimised = false;
    bool bRedraw = false;  // the last frame was drawn again after a lost present
    for (size_t i = 0; i < log.size(); ++i) {
        const FakeCall& call = log[i];
        if (IsNote(call) && call.method.rfind("== ", 0) == 0)
            bMinimised = call.method == "== minimise" || call.method == "== paint minimised";
        if (Is(call, "DirectDrawCreateEx"))
            bOpen = false;
        bOpen |= Is(call, "IDirectDrawSurface7::SetClipper") && SUCCEEDED(call.result);
        if ((Is(call, CFaultSession::kRender) || IsPresent(call)) && !bOpen)
            fault(i, "a frame of a screen that is not open");
        if (Is(call, "IDirectDraw7::TestCooperativeLevel")) {
            if (call.result == DDERR_WRONGMODE && !at(i + 1, CFaultSession::kFree))
                fault(i, "a display-mode change that does not set the surfaces up anew");
        } else if (Is(call, CFaultSession::kRender)) {
            bRedraw = Is(log[i - 1], "IDirectDraw7::RestoreAllSurfaces");
            std::vector<size_t> locks;
            size_t nEnd = i + 1;
            for (; !Is(log[nEnd], CFaultSession::kRenderEnd); ++nEnd)
                if (Is(log[nEnd], "IDirectDrawSurface7::Lock"))
                    locks.push_back(nEnd);
            if (locks.empty()) {
                fault(i, "a frame without a lock");
            } else if (log[locks[0]].result == DDERR_SURFACELOST) {
                const size_t nRestore = NextCall(log, locks[0]);
                if (locks.size() != 2 || !at(nRestore, "IDirectDraw7::RestoreAllSurfaces")
                    || NextCall(log, nRestore) != locks[1])
                    fault(locks[0], "a lost lock not restored and tried once more");
            } else if (locks.size() != 1) {
                fault(locks[1], "a lock tried again after a failure other than a lost surface");
            }
            const bool bPresented = IsPresent(log[NextCall(log, nEnd)]);
            if (!bMinimised && !bPresented)
                fault(nEnd, "a frame that is not presented");
            if (bMinimised && bPresented)
                fault(nEnd, "a frame presented to the minimised window");
        } else if (IsPresent(call) && call.result == DDERR_SURFACELOST && !bRedraw) {
            const size_t a = NextCall(log, i), b = NextCall(log, a), c = NextCall(log, b);
            if (!at(a, "IDirectDrawSurface7::Restore") || log[a].object != call.object
                || !at(b, "IDirectDrawSurface7::Restore") || log[b].object != call.other
                || !at(c, "IDirectDraw7::RestoreAllSurfaces") || !at(c + 1, CFaultSession::kRender))
                fault(i, "a lost present not followed by restores and one more frame");
            // That frame is presented once more; a second loss waits for the next frame.
            size_t nPresents = 0;
            for (size_t j = c + 1; j < log.size() && !Is(log[j], "IDirectDraw7::TestCooperativeLevel"); ++j)
                if (IsPresent(log[j]) && log[j].result != DDERR_WASSTILLDRAWING && ++nPresents > 1)
                    fault(j, "a third present after a lost one");
        } else if (IsPresent(call) && call.result == DDERR_WASSTILLDRAWING) {
            const size_t j = NextCall(log, i);
            if (j == log.size() || !IsPresent(log[j]) || log[j].object != call.object)
                fault(i, "a busy present not tried again");
        }
    }
    return faults;
}

std::string Texts(const std::vector<std::wstring>& texts)
{
    std::string s = "[";
    for (const std::wstring& text : texts)
        s += (s.size() > 1 ? ", \"" : "\"") + std::string(text.begin(), text.end()) + "\"";
    return s + "]";
}

struct Fault {
    size_t index;
    HRESULT hr;
    int nAnswers;  // consecutive calls from index on that answer hr
};

std::string Describe(const Log& log, const Fault& f)
{
    char hr[16];
    std::snprintf(hr, sizeof hr, "0x%08lx", static_cast<unsigned long>(f.hr));
    return "call " + std::to_string(f.index) + " (" + log[f.index].ToString() + ") answering " + hr
        + (f.nAnswers > 1 ? " " + std::to_string(f.nAnswers) + " times" : "");
}

// Every call of the recorded session that can fail, outside the probe: with a
// generic failure, with a lost surface where the method can report one, and a
// present with a busy blitter for three answers.
std::vector<Fault> FaultsOf(const CFaultSession::Outcome& recorded)
{
    std::vector<Fault> faults;
    const Log& log = recorded.calls;
    for (size_t i = 0; i < log.size(); ++i) {
        if (!log[i].canFail || (i >= recorded.nProbeBegin && i < recorded.nProbeEnd))
            continue;
        faults.push_back({i, DDERR_GENERIC, 1});
        if (Is(log[i], "IDirectDrawSurface7::Lock") || Is(log[i], "IDirectDrawSurface7::Blt")
            || Is(log[i], "IDirectDrawSurface7::BltFast") || Is(log[i], "IDirectDrawSurface7::GetDC"))
            faults.push_back({i, DDERR_SURFACELOST, 1});
        if (IsPresent(log[i]))
            faults.push_back({i, DDERR_WASSTILLDRAWING, 3});
    }
    return faults;
}

// Why the run with the fault did not end as it should; empty when it did.
std::vector<std::string> Judge(const Log& recorded, const Fault& f, const CFaultSession::Outcome& run)
{
    std::vector<std::string> why;
    const Log& log = run.calls;
    // Up to the fault the run must repeat the recording, or the fault hit another call.
    for (size_t j = 0; j <= f.index; ++j) {
        if (j >= log.size() || log[j].method != recorded[j].method || log[j].object != recorded[j].object) {
            why.push_back("the run left the recorded session at call " + std::to_string(j));
            return why;
        }
    }
    const std::vector<std::wstring> expected = ExpectedMessages(log);
    if (run.messages != expected)
        why.push_back("message boxes " + Texts(run.messages) + ", expected " + Texts(expected));
    why.insert(why.end(), run.frameFaults.begin(), run.frameFaults.end());
    for (const std::string& fault : RecoveryFaults(log))
        why.push_back(fault);

    // Whatever failed, the next size change set up anew.
    if (!run.bDirectDrawAtProbe) {
        why.push_back("the DirectDraw object was lost");
    } else if (!run.probeFault.empty()) {
        why.push_back("no recovery: " + run.probeFault);
    }

    if (run.nLiveSurfaces)
        why.push_back(std::to_string(run.nLiveSurfaces) + " CDDSurface object(s) never deleted");
    // A failed unlock or DC release leaves the fake's surface locked or its DC
    // out, and nothing can be done about that; it is then released so.
    std::string allowed;
    if (Is(recorded[f.index], "IDirectDrawSurface7::Unlock"))
        allowed = "IDirectDrawSurface7#" + std::to_string(recorded[f.index].object) + " released while locked\n";
    if (Is(recorded[f.index], "IDirectDrawSurface7::ReleaseDC"))
        allowed = "IDirectDrawSurface7#" + std::to_string(recorded[f.index].object)
            + " released while its DC was out\n";
    if (!run.problems.empty() && run.problems != allowed)
        why.push_back("the fake: " + run.problems);
    return why;
}

}  // namespace

TEST(Faults, EveryCallOfASessionFailsOnceAndTheSessionSurvives)
{
    CRunGuard guard(60000);
    CFaultSession session;

    guard.Begin("the session without faults");
    const CFaultSession::Outcome recorded = session.Run({});
    guard.End();
    ASSERT_TRUE(recorded.messages.empty());
    ASSERT_TRUE(recorded.frameFaults.empty()) << recorded.frameFaults[0];
    ASSERT_TRUE(RecoveryFaults(recorded.calls).empty()) << RecoveryFaults(recorded.calls)[0];
    ASSERT_TRUE(recorded.bDirectDrawAtProbe);
    ASSERT_EQ("", recorded.probeFault);
    ASSERT_EQ(2, recorded.nSurfacesAtProbe);  // the work and the text surface
    ASSERT_EQ(0, recorded.nLiveSurfaces);
    ASSERT_EQ("", recorded.problems);
    // The scripted events took place: a display-mode change, a lost lock and
    // a lost present.
    auto answered = [&](const char* pszMethod, HRESULT hr) {
        for (const FakeCall& call : recorded.calls)
            if (Is(call, pszMethod) && call.result == hr)
                return true;
        return false;
    };
    ASSERT_TRUE(answered("IDirectDraw7::TestCooperativeLevel", DDERR_WRONGMODE));
    ASSERT_TRUE(answered("IDirectDrawSurface7::Lock", DDERR_SURFACELOST));
    ASSERT_TRUE(answered("IDirectDrawSurface7::Blt", DDERR_SURFACELOST));

    const std::vector<Fault> faults = FaultsOf(recorded);
    size_t nSurvived = 0;
    for (const Fault& f : faults) {
        std::vector<CFaultSession::Answer> answers;
        for (int k = 0; k < f.nAnswers; ++k)
            answers.push_back({f.index + k, f.hr});
        const std::string what = Describe(recorded.calls, f);
        guard.Begin(what);
        const CFaultSession::Outcome run = session.Run(answers);
        guard.End();
        const std::vector<std::string> why = Judge(recorded.calls, f, run);
        if (why.empty()) {
            ++nSurvived;
            continue;
        }
        std::string text;
        for (const std::string& line : why)
            text += "\n  " + line;
        ADD_FAILURE() << what << ":" << text;
    }
    std::printf("faults survived: %u/%u\n", static_cast<unsigned>(nSurvived), static_cast<unsigned>(faults.size()));
    EXPECT_EQ(faults.size(), nSurvived);
}
