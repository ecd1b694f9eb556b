// Shows Velmora as a user would try it, and saves a screenshot of the whole
// screen at each step into the directory given as the only argument: at the
// start, after turning the wheel away and toward, after a resize, with the
// About box open. Then ends the program with Escape, as a user would, and
// exits with its status (1 when a step went wrong).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "display.h"
#include "framefacts.h"
#include "screenpicture.h"
#include "userinput.h"
#include "velmoraprocess.h"
#include "waituntil.h"
#include "windowinfo.h"

namespace {

bool g_bAllWell = true;

void Complain(const std::string& what)
{
    std::fprintf(stderr, "velmora_tour: %s\n", what.c_str());
    g_bAllWell = false;
}

// Complains of a step that did not come, as its wait describes it.
void Check(const std::string& problem)
{
    if (!problem.empty())
        Complain(problem);
}

BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

// What of the dialog is not yet on the screen: empty once the corner of its
// client area shows the colour of a dialog's face, and each of its controls
// something else on that face (text, an icon, a button's edge).
std::string DialogNotShown(HWND hDialog)
{
    const DDPIXELFORMAT pf = Rgb888Format();
    const COLORREF face = ::GetSysColor(COLOR_3DFACE);
    const RECT corner = {0, 0, 1, 1};
    if (ClientPicture(hDialog, corner, pf).Count(corner, face) != 1)
        return "no dialog face at its corner";
    std::vector<HWND> controls;
    ::EnumChildWindows(hDialog, &CollectChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND hControl : controls) {
        const RECT rc = WindowRect(hControl);
        const Picture shown = ScreenPicture(rc, pf);
        const RECT all = {0, 0, shown.Width(), shown.Height()};
        if (shown.Count(all, face) == long(shown.Width()) * shown.Height())
            return "nothing of " + Text(hControl) + " at " + Text(rc);
    }
    return std::string();
}

// Waits until the dialog shows on the screen with its controls.
std::string WaitForDialogShown(HWND hDialog)
{
    std::string missing;
    return WaitUntil("the dialog " + Text(hDialog) + " on the screen", [&] {
        missing = DialogNotShown(hDialog);
        return missing.empty();
    }, [&] { return missing; });
}

// Saves the screen, which the step before waited for.
void Shot(const std::string& dir, const char* name)
{
    const std::string path = dir + "/" + name + ".bmp";
    if (!SaveScreenBitmap(path.c_str()))
        Complain("cannot write " + path);
}

// Saves the screen once the main window shows the frame at shift.
void Shot(const VelmoraProcess& velmora, const std::string& dir, const char* name, int shift)
{
    const std::string differences = velmora.WaitForFrame(shift);
    if (!differences.empty())
        Complain(std::string(name) + ": " + differences);
    Shot(dir, name);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_tour DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];

    VelmoraProcess velmora;
    const std::string problem = velmora.Start();
    if (!problem.empty()) {
        Complain(problem);
        return 1;
    }
    Check(velmora.BringToFront());

    int shift = kStartShift;
    Shot(velmora, dir, "1-start", shift);
    Check(TurnWheelAt(velmora.OverClient(), 3));
    Shot(velmora, dir, "2-wheel-away", shift += 3);
    Check(TurnWheelAt(velmora.OverClient(), -6));
    Shot(velmora, dir, "3-wheel-toward", shift -= 6);

    Check(velmora.ResizeClient(800, 600));
    Shot(velmora, dir, "4-resized", shift);

    PressKeyWith(VK_MENU, VK_SPACE);
    if (!velmora.WaitForWindow(nullptr, L"#32768"))
        Complain("no system menu; the program has " + velmora.Windows());
    PressKey('O');
    const HWND hAbout = velmora.WaitForWindow(L"Info \u00fcber Velmora", L"#32770");
    if (!hAbout) {
        Complain("no About box; the program has " + velmora.Windows());
    } else {
        Check(WaitForDialogShown(hAbout));
        Shot(dir, "5-about");
        Check(WaitForKeyboardFocus(hAbout));
        PressKey(VK_RETURN);
        Check(WaitUntil("the About box closed", [&] { return !::IsWindow(hAbout); },
                        [&] { return velmora.Windows(); }));
    }

    // Escape goes to the main window once it has the focus back.
    Check(velmora.BringToFront());
    PressKey(VK_ESCAPE);
    DWORD dwExitCode = 1;
    if (!velmora.WaitForExit(&dwExitCode)) {
        Complain("the program does not end on Escape");
        return 1;
    }
    if (dwExitCode != 0)
        Complain("the program ended with status " + std::to_string(dwExitCode));
    return g_bAllWell ? 0 : 1;
}
