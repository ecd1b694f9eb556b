// Shows Velmora as a user would try it, and saves a screenshot of the whole
// screen at each step into the directory given as the only argument: at the
// start, after turning the wheel away and toward, after a resize, with the
// About box open. Then ends the program with Escape, as a user would, and
// exits with its status (1 when a step went wrong).
#include <windows.h>

#include <cstdio>
#include <string>

#include "display.h"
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

// Waits until the dialog shows on the screen: the corner of its client area
// in the colour of a dialog's face.
std::string WaitForDialogShown(HWND hDialog)
{
    const RECT client = ClientOnScreen(hDialog);
    const COLORREF face = ::GetSysColor(COLOR_3DFACE);
    COLORREF seen = CLR_INVALID;
    return WaitUntil("the dialog on the screen", [&] {
        HDC hScreen = ::GetDC(nullptr);
        seen = ::GetPixel(hScreen, client.left + 1, client.top + 1);
        ::ReleaseDC(nullptr, hScreen);
        return seen == face;
    }, [&] { return "its corner in the colour " + std::to_string(seen) + ", not " + std::to_string(face); });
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

    int shift = 17;
    Shot(velmora, dir, "1-start", shift);
    Check(TurnWheelAt(velmora.OverClient(), 3));
    Shot(velmora, dir, "2-wheel-away", shift += 3);
    Check(TurnWheelAt(velmora.OverClient(), -6));
    Shot(velmora, dir, "3-wheel-toward", shift -= 6);

    Check(velmora.SetClientSize(800, 600));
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
