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

namespace {

bool g_bAllWell = true;

void Complain(const std::string& what)
{
    std::fprintf(stderr, "velmora_tour: %s\n", what.c_str());
    g_bAllWell = false;
}

// Saves the screen once the main window shows the frame at shift (or, with
// no shift, once the program is idle).
void Shot(const VelmoraProcess& velmora, const std::string& dir, const char* name, int shift = -1)
{
    if (shift < 0) {
        velmora.Settle();
    } else {
        const std::string differences = velmora.WaitForFrame(shift);
        if (!differences.empty())
            Complain(std::string(name) + ": " + differences);
    }
    const std::string path = dir + "/" + name + ".bmp";
    if (!SaveScreenBitmap(path.c_str()))
        Complain("cannot write " + path);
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
    if (!velmora.BringToFront())
        Complain("the window does not come to the front");

    int shift = 17;
    Shot(velmora, dir, "1-start", shift);
    TurnWheel(3);
    Shot(velmora, dir, "2-wheel-away", shift += 3);
    TurnWheel(-6);
    Shot(velmora, dir, "3-wheel-toward", shift -= 6);

    velmora.SetClientSize(800, 600);
    Shot(velmora, dir, "4-resized", shift);

    PressKeyWith(VK_MENU, VK_SPACE);
    if (!velmora.WaitForWindow(nullptr, L"#32768"))
        Complain("no system menu");
    PressKey('O');
    const HWND hAbout = velmora.WaitForWindow(L"Info \u00fcber Velmora", L"#32770");
    if (!hAbout)
        Complain("no About box");
    Shot(velmora, dir, "5-about");
    PressKey(VK_RETURN);
    if (!WaitUntil([&] { return !::IsWindow(hAbout); }))
        Complain("the About box stays open");

    velmora.Settle();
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
