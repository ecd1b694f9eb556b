#!/usr/bin/env python3
"""Velmora.exe runs on Windows 2000 and later: its PE header says so, and
every function it imports is one that the system has.

Usage: imports_test.py EXE...

Each import is held against the table below: the DLL, the function and the
oldest Windows NT that has it, as the Platform SDK's requirements give it
(today's online pages begin their lists at Windows 2000 or XP, as far back as
they go). An import missing from the table fails, and so does one newer than
Windows 2000: adding an import means adding its row. Functions of newer
systems are looked up at run time (GetProcAddress) and appear in no import
table. The exe's imports are read from the file itself.
"""
import struct
import sys

NT31 = ("Windows NT 3.1", (3, 10))
NT4 = ("Windows NT 4.0", (4, 0))
W2000 = ("Windows 2000", (5, 0))
XP = ("Windows XP", (5, 1))
XPSP3 = ("Windows XP SP3", (5, 1, 3))
VISTA = ("Windows Vista", (6, 0))

# The oldest system allowed: the PE header's OS and subsystem version.
OLDEST = W2000

ALLOWED = {
    "ddraw.dll": {
        # DirectX 7; Windows 2000 is the first NT that came with it.
        "DirectDrawCreateEx": W2000,
    },
    "gdi32.dll": {
        "CombineRgn": NT31,
        "CreateRectRgn": NT31,
        "CreateRectRgnIndirect": NT31,
        "DeleteObject": NT31,
        "ExtTextOutA": NT31,
        "GetCharABCWidthsA": NT31,
        "GetTextExtentPoint32A": NT31,
        "GetTextMetricsA": NT31,
        "SelectObject": NT31,
        "SetBkColor": NT31,
        "SetTextColor": NT31,
    },
    "kernel32.dll": {
        "DeleteCriticalSection": NT31,
        "EnterCriticalSection": NT31,
        # Newer functions, in the table so that the test names the system
        # they need; the program looks them up at run time, if at all.
        "AddVectoredExceptionHandler": XP,
        "GetLogicalProcessorInformation": XPSP3,
        "GetTickCount64": VISTA,
        "RemoveVectoredExceptionHandler": XP,
        "FreeLibrary": NT31,
        "GetCurrentThreadId": NT31,
        "GetLastError": NT31,
        "GetModuleFileNameW": NT31,
        "GetModuleHandleA": NT31,
        "GetModuleHandleW": NT31,
        "GetProcAddress": NT31,
        "GetProcessHeap": NT31,
        "GetStartupInfoA": NT31,
        "GetTickCount": NT31,
        "HeapAlloc": NT31,
        "HeapFree": NT31,
        "InitializeCriticalSection": NT31,
        "IsDBCSLeadByteEx": NT4,
        "LeaveCriticalSection": NT31,
        "LoadLibraryA": NT31,
        "MultiByteToWideChar": NT31,
        "OutputDebugStringA": NT31,
        "QueryPerformanceCounter": NT31,
        "QueryPerformanceFrequency": NT31,
        "SetUnhandledExceptionFilter": NT31,
        "Sleep": NT31,
        "TlsGetValue": NT31,
        "VirtualProtect": NT31,
        "VirtualQuery": NT31,
        "WideCharToMultiByte": NT31,
        "lstrcpynA": NT31,
        "lstrlenW": NT31,
    },
    # The C runtime that Windows 2000 ships as a system DLL (version 6.1).
    "msvcrt.dll": {
        name: W2000
        for name in (
            "__getmainargs", "__initenv", "__mb_cur_max", "__p__acmdln", "__p__commode", "__p__fmode",
            "__set_app_type", "__setusermatherr", "_amsg_exit", "_cexit", "_errno", "_initterm", "_iob",
            "_lock", "_onexit", "_unlock", "abort", "calloc", "exit", "fprintf", "fputc", "fputs", "free",
            "fwrite", "malloc", "memcpy", "memmove", "memset", "signal", "strcmp", "strlen", "strncmp",
            "vfprintf",
        )
    },
    "user32.dll": {
        "AdjustWindowRectEx": NT31,
        "AppendMenuW": NT31,
        "BeginPaint": NT31,
        "CallWindowProcW": NT31,
        "CallNextHookEx": NT31,
        "ClientToScreen": NT31,
        "DefWindowProcW": NT31,
        "DialogBoxParamW": NT31,
        "DispatchMessageW": NT31,
        "DrawIcon": NT31,
        "EndDialog": NT31,
        "EndPaint": NT31,
        # Multiple monitors came with Windows 98 and 2000.
        "EnumDisplayMonitors": W2000,
        "EqualRect": NT31,
        "GetActiveWindow": NT31,
        "GetClientRect": NT31,
        "GetMenu": NT31,
        "GetMessageW": NT31,
        "GetPropW": NT31,
        "GetSystemMenu": NT31,
        "GetSystemMetrics": NT31,
        "GetWindowLongA": NT31,
        "GetWindowRect": NT31,
        "IntersectRect": NT31,
        "InvalidateRgn": NT31,
        "IsIconic": NT31,
        "IsWindow": NT31,
        "IsZoomed": NT31,
        "LoadImageW": NT4,
        "LoadStringW": NT31,
        "MessageBoxW": NT31,
        "OffsetRect": NT31,
        "RemovePropW": NT31,
        "SendMessageW": NT31,
        "SetPropW": NT31,
        "SetRect": NT31,
        "SetWindowLongA": NT31,
        "SetWindowLongW": NT31,
        "SetWindowPos": NT31,
        "SetWindowsHookExW": NT31,
        "SystemParametersInfoA": NT31,
        "TrackPopupMenu": NT31,
        "TranslateMessage": NT31,
        "UnhookWindowsHookEx": NT31,
        "UnionRect": NT31,
        "wsprintfA": NT31,
    },
}


class Image:
    """The headers and import table of a PE32 file."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        pe = self.u32(0x3C)
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: no PE signature")
        sections, optional_size = self.u16(pe + 6), self.u16(pe + 20)
        self.optional = pe + 24
        if self.u16(self.optional) != 0x10B:
            raise ValueError(f"{path}: not PE32")
        self.sections = []
        for i in range(sections):
            s = self.optional + optional_size + 40 * i
            self.sections.append((self.u32(s + 12), self.u32(s + 8), self.u32(s + 20)))

    def u16(self, offset):
        return struct.unpack_from("<H", self.data, offset)[0]

    def u32(self, offset):
        return struct.unpack_from("<I", self.data, offset)[0]

    def offset(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def versions(self):
        o = self.optional
        return {"OS": (self.u16(o + 40), self.u16(o + 42)), "subsystem": (self.u16(o + 48), self.u16(o + 50))}

    def directory(self, index):
        entry = self.optional + 96 + 8 * index
        return self.u32(entry), self.u32(entry + 4)

    def imports(self):
        """(dll, function) for each import; a function imported by ordinal is '#n'."""
        rva, _ = self.directory(1)
        result = []
        while rva:
            d = self.offset(rva)
            lookup, name, first = self.u32(d), self.u32(d + 12), self.u32(d + 16)
            if name == 0:
                break
            dll = self.text(name)
            thunk = lookup or first
            while True:
                value = self.u32(self.offset(thunk))
                if value == 0:
                    break
                function = f"#{value & 0xFFFF}" if value & 0x80000000 else self.text(value + 2)
                result.append((dll, function))
                thunk += 4
            rva += 20
        return result


def faults(path):
    image = Image(path)
    found = []
    for what, version in image.versions().items():
        if version != OLDEST[1]:
            found.append(f"{what} version {version[0]}.{version[1]}, not {OLDEST[1][0]}.{OLDEST[1][1]} ({OLDEST[0]})")
    # A delay-loaded import would reach the loader past the table below.
    if image.directory(13)[0] != 0:
        found.append("a delay-load import table")
    imports = image.imports()
    if not imports:
        found.append("no imports read")
    for dll, function in imports:
        row = ALLOWED.get(dll.lower(), {}).get(function)
        if row is None:
            found.append(f"{dll} {function}: not in the table of allowed imports")
        elif row[1] > OLDEST[1]:
            found.append(f"{dll} {function}: needs {row[0]}")
    return found


def main():
    failed = False
    for path in sys.argv[1:]:
        found = faults(path)
        for fault in found:
            print(f"{path}: {fault}")
        print(f"{path}: {'FAILED' if found else 'passed'}")
        failed = failed or bool(found)
    return 1 if failed or len(sys.argv) < 2 else 0


if __name__ == "__main__":
    sys.exit(main())
