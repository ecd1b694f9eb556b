// Other programs' odd messages, from outside: Velmora against a plain dialog
// under the same seeded stream. Neither may end by a fault, hang, or show a
// wrong frame once the stream is over and the window is back in a known
// state. The seeds and the stream's length come from the environment:
// VELMORA_FUZZ_SEEDS (numbers apart by spaces) and VELMORA_FUZZ_MESSAGES.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "clientsize.h"
#include "display.h"
#include "expectedframe.h"
#include "messagedriver.h"
#include "oddmessages.h"
#include "picture.h"
#include "screenpicture.h"
#include "velmoraprocess.h"
#include "waituntil.h"
#include "windowinfo.h"

namespace {

// A hung window: one that answers no message within this.
const DWORD kHangLimitMs = 5000;
// Where the window is put once the stream is over, to be looked at.
const SIZE kSettledClient = {400, 300};

struct Target {
    const char* exeVariable;
    const wchar_t* caption;
    // What differs from the frame the window must show, once settled.
    std::function<std::string(const VelmoraProcess&)> frameDifferences;
};

struct Counts {
    int nMessages = 0, nSent = 0, nPosted = 0, nRefused = 0, nNotAnsweredYet = 0;
    int nFaults = 0, nHangs = 0, nEnds = 0, nWrongFrames = 0;
    std::vector<std::string> what;  // each fault, hang, end and wrong frame, with the messages before it
};

std::string Text(const OddMessages::Message& m)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s 0x%03X (0x%08lX, 0x%08lX)", m.bPost ? "posted" : "sent", m.id,
                  static_cast<unsigned long>(m.wParam), static_cast<unsigned long>(m.lParam));
    return text;
}

std::string Recent(const std::deque<OddMessages::Message>& recent)
{
    std::string text;
    for (const OddMessages::Message& m : recent)
        text += "\n    " + Text(m);
    return text;
}

std::string Hex(DWORD dwValue)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(dwValue));
    return text;
}

// An exception ends a process with its code, which has the top bit set.
bool IsFault(DWORD dwExitCode)
{
    return (dwExitCode & 0x80000000u) != 0;
}

// Back to a state that can be judged, as another program can bring it there:
// menus and the system's move and size loops left, the boxes and dialogs over
// the window answered, drawing on, restored, in front, at a known place and
// client size (a size change draws anew). Each look nudges what is left. A
// menu loop that Wine does not leave (it happens to a plain dialog as well)
// keeps the thread in menu mode; its windows are hidden, and the window is
// judged all the same.
std::string Settle(const VelmoraProcess& process)
{
    const HWND hMain = process.MainWindow();
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(hMain, WM_SETREDRAW, TRUE, 0, SMTO_NORMAL, kHangLimitMs, &result);
    const std::string settled = WaitUntil("no box or dialog over the window, no menu shown, restored", [&] {
        const DWORD dwFlags = ThreadInput(hMain).flags;
        // A menu's loop ends on Escape or a WM_CANCELMODE in its queue, as
        // EndMenu posts it; a move or size loop on the button's release.
        if (dwFlags & GUI_INMENUMODE)
            ::PostMessageW(hMain, WM_CANCELMODE, 0, 0);
        if (dwFlags & GUI_INMOVESIZE)
            ::PostMessageW(hMain, WM_LBUTTONUP, 0, 0);
        bool bAlone = true;
        for (HWND hWnd : process.WindowsOverTheMainWindow()) {
            if (ClassName(hWnd) != L"#32768") {
                ::PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
                bAlone = false;
            } else {
                ::PostMessageW(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
                ::ShowWindow(hWnd, SW_HIDE);
            }
        }
        if (!bAlone)
            return false;
        if (::IsIconic(hMain) || ::IsZoomed(hMain))
            ::ShowWindow(hMain, SW_RESTORE);
        return !::IsIconic(hMain) && !::IsZoomed(hMain);
    }, [&] {
        const GUITHREADINFO input = ThreadInput(hMain);
        return process.Windows() + "; " + Text(input) + ", input flags " + Hex(input.flags) + "; " + WindowState(hMain);
    });
    if (!settled.empty())
        return settled;
    ::SetWindowPos(hMain, HWND_TOP, 60, 40, 0, 0, SWP_NOSIZE);
    ::SetForegroundWindow(hMain);
    std::string resized = process.ResizeClient(kSettledClient.cx + 1, kSettledClient.cy + 1);
    if (resized.empty())
        resized = process.ResizeClient(kSettledClient.cx, kSettledClient.cy);
    return resized;
}

// Runs the stream of that seed at the target, started anew after each end,
// and then judges the frame of the last run.
Counts Fuzz(const Target& target, uint32_t seed, int nMessages)
{
    Counts counts;
    OddMessages messages(seed);
    MessageDriver driver;
    std::deque<OddMessages::Message> recent;
    auto process = std::make_unique<VelmoraProcess>();
    std::string started = process->Start(target.exeVariable, target.caption);
    for (int i = 0; i < nMessages && started.empty(); ++i) {
        const OddMessages::Message message = messages.Next();
        recent.push_back(message);
        if (recent.size() > 8)
            recent.pop_front();
        ++counts.nMessages;
        ++(message.bPost ? counts.nPosted : counts.nSent);
        const MessageDriver::Result result = driver.Deliver(process->MainWindow(), message);
        counts.nRefused += result == MessageDriver::Result::kRefused;
        counts.nNotAnsweredYet += result == MessageDriver::Result::kNotAnsweredYet;

        DWORD dwExitCode = 0;
        const bool bLook = result == MessageDriver::Result::kNotAnsweredYet || i % 64 == 63 || i + 1 == nMessages;
        std::string what;
        if (process->HasEnded(&dwExitCode)) {
            what = std::string(IsFault(dwExitCode) ? "fault" : "end") + ", exit code " + Hex(dwExitCode);
            ++(IsFault(dwExitCode) ? counts.nFaults : counts.nEnds);
        } else if (bLook && !MessageDriver::Answers(process->MainWindow(), kHangLimitMs)) {
            // A fault may still be on its way out, through Wine's debugger.
            if (process->WaitForExit(&dwExitCode) && IsFault(dwExitCode)) {
                what = "fault, exit code " + Hex(dwExitCode);
                ++counts.nFaults;
            } else {
                what = "hang";
                ++counts.nHangs;
            }
        }
        if (!what.empty()) {
            counts.what.push_back(what + " after message " + std::to_string(i) + ", the last ones:" + Recent(recent));
            recent.clear();
            process = std::make_unique<VelmoraProcess>();  // ends a hung run
            started = process->Start(target.exeVariable, target.caption);
        }
    }
    if (!started.empty()) {
        counts.what.push_back("no new start: " + started);
        ++counts.nWrongFrames;
        return counts;
    }
    std::string wrong = Settle(*process);
    if (wrong.empty())
        wrong = target.frameDifferences(*process);
    if (!wrong.empty()) {
        ++counts.nWrongFrames;
        counts.what.push_back("wrong frame: " + wrong);
    }
    return counts;
}

std::vector<uint32_t> Seeds()
{
    std::vector<uint32_t> seeds;
    const char* text = std::getenv("VELMORA_FUZZ_SEEDS");
    std::istringstream in(text ? text : "");
    for (uint32_t seed; in >> seed;)
        seeds.push_back(seed);
    return seeds;
}

int MessagesPerSeed()
{
    const char* text = std::getenv("VELMORA_FUZZ_MESSAGES");
    return text ? std::atoi(text) : 0;
}

void FuzzEachSeed(const char* name, const Target& target)
{
    const std::vector<uint32_t> seeds = Seeds();
    const int nMessages = MessagesPerSeed();
    ASSERT_FALSE(seeds.empty()) << "VELMORA_FUZZ_SEEDS names no seed";
    ASSERT_GT(nMessages, 0) << "VELMORA_FUZZ_MESSAGES is not set";
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
        const Counts c = Fuzz(target, seed, nMessages);
        std::printf("%s, seed %u: %d messages (%d sent, %d posted; %d refused by the system, %d answered late):"
                    " %d faults, %d hangs, %d ends, %d wrong frames\n",
                    name, seed, c.nMessages, c.nSent, c.nPosted, c.nRefused, c.nNotAnsweredYet, c.nFaults,
                    c.nHangs, c.nEnds, c.nWrongFrames);
        std::string what;
        for (const std::string& w : c.what)
            what += "\n  " + w;
        EXPECT_EQ("0 faults, 0 hangs, 0 wrong frames",
                  std::to_string(c.nFaults) + " faults, " + std::to_string(c.nHangs) + " hangs, " +
                      std::to_string(c.nWrongFrames) + " wrong frames")
            << what;
        if (c.nEnds)
            std::printf("%s\n", what.c_str());
    }
}

// The rings at some shift, the timing text over them: the stream's wheel
// messages move the shift, as far as menus and loops let them through.
std::string RingsAtAnyShift(const VelmoraProcess& process)
{
    const HWND hMain = process.MainWindow();
    const DDPIXELFORMAT pf = DisplayPixelFormat();
    return WaitUntilNoDifferences("the rings at any shift", [&] {
        const RECT visible = ClientPartOnScreen(hMain);
        const Picture shown = ClientPicture(hMain, visible, pf);
        std::string first;
        for (int shift = 0; shift < 32; ++shift) {
            ExpectedFrame expected = ExpectedFrame::Rings(ClientSize(hMain), shift, pf);
            expected.ExpectPrintedText();
            const std::string differences = expected.DifferencesIn(shown, POINT{visible.left, visible.top});
            if (differences.empty())
                return differences;
            if (shift == 0)
                first = "at shift 0: " + differences;
        }
        return first;
    });
}

// A dialog without controls: its face colour all over.
std::string FaceColourAllOver(const VelmoraProcess& process)
{
    const HWND hMain = process.MainWindow();
    const DDPIXELFORMAT pf = DisplayPixelFormat();
    return WaitUntilNoDifferences("the dialog's face colour all over", [&] {
        const RECT visible = ClientPartOnScreen(hMain);
        Picture expected(visible.right - visible.left, visible.bottom - visible.top, pf);
        expected.Fill(RECT{0, 0, expected.Width(), expected.Height()},
                      ValueOfColour(pf, ::GetSysColor(COLOR_BTNFACE)));
        return ClientPicture(hMain, visible, pf).DifferencesFrom(expected);
    });
}

} // namespace

TEST(OddMessagesFromOutside, VelmoraSurvivesThemAll)
{
    FuzzEachSeed("Velmora", Target{"VELMORA_EXE", L"Velmora", &RingsAtAnyShift});
}

// The yardstick: what the stream holds, a dialog that leaves all to the
// system survives.
TEST(OddMessagesFromOutside, APlainDialogSurvivesThemAll)
{
    FuzzEachSeed("plain dialog", Target{"VELMORA_PLAIN_DIALOG_EXE", L"Plain dialog", &FaceColourAllOver});
}
