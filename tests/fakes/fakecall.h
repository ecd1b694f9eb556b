#pragma once
#include <windows.h>

#include <string>

// One entry of the fake's call log: a call into a fake DirectDraw object, or
// a note that a test added. Only the arguments that matter are kept; the
// others stay zero.
struct FakeCall {
    std::string method;       // "IDirectDrawSurface7::Blt", "DirectDrawCreateEx", or a note's text
    int object = 0;           // id of the fake called; 0 for DirectDrawCreateEx and notes
    HRESULT result = S_OK;    // the answer; for AddRef and Release the count afterwards
    bool canFail = true;      // false for AddRef, Release and notes: injection skips them
    bool injected = false;    // the answer came from failure injection

    int other = 0;            // id of a fake passed in: blit source, clipper; 0 for none
    DWORD flags = 0;          // the call's flags, or the record's dwFlags for CreateSurface
    DWORD size = 0;           // dwSize of the record passed; 0 when none was passed
    DWORD caps = 0;           // ddsCaps.dwCaps given to CreateSurface
    DWORD width = 0;          // dwWidth given to CreateSurface
    DWORD height = 0;         // dwHeight given to CreateSurface
    DWORD x = 0;              // BltFast destination
    DWORD y = 0;
    DWORD colour = 0;         // dwFillColor of a Blt's effects record
    HWND hwnd = nullptr;      // SetCooperativeLevel, SetHWnd
    bool hasRect = false;     // destination rectangle of Blt, rectangle of Lock
    RECT rect = {0, 0, 0, 0};
    bool hasSrcRect = false;  // source rectangle of Blt and BltFast
    RECT srcRect = {0, 0, 0, 0};

    // One line for failure messages, e.g.
    // "IDirectDrawSurface7#3::Blt dest=(0,0,64,48) src=#4 flags=0x1000000 -> 0x0".
    std::string ToString() const;
};
