#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "dialogtest.h"
#include "importpatch.h"

// A test of the main dialog on the fake DirectDraw. It may script what the
// millisecond counter answers the program, and it sees every icon the
// program draws.
class VelmoraDlgTest : public DialogTest {
public:
    struct IconDraw {
        HDC hdc;
        int x;
        int y;
        HICON hIcon;
    };

protected:
    VelmoraDlgTest();
    ~VelmoraDlgTest() override;

    // The next calls of GetTickCount answer these values in turn, each noted
    // in the fake's log as "GetTickCount"; later calls get the real counter.
    void ScriptTicks(std::initializer_list<DWORD> ticks);
    const std::vector<IconDraw>& IconDraws() const;

private:
    static DWORD WINAPI TickCount();
    static BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON hIcon);

    CImportPatch m_tickCount;
    CImportPatch m_drawIcon;
};
