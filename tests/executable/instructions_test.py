#!/usr/bin/env python3
"""Velmora.exe runs on any x86 processor from the Pentium Pro on: the code
that uses a later instruction set lies only in the renderer's files named
for it, which the renderer calls only where the processor has it.

Usage: instructions_test.py OBJDUMP NM RENDER_LIBRARY DEBUG_EXE RELEASE_EXE

The debug exe is disassembled with objdump, function by function, and each
instruction past the Pentium Pro's set is classed: SSE (an XMM register, or
an SSE-only instruction such as sfence, prefetcht0 or movnti), AVX (a YMM or
ZMM register, or a VEX-encoded instruction), MMX, XGETBV, or another later
instruction (popcnt, BMI and the like). A function holding any must be
defined, in the renderer's library, only by the files allowed that class
below; a function of the C runtime or the compiler's libraries with any
fails, unless listed as checking the processor itself (none is linked
today). The release exe, linked from the same objects without symbols, must
hold the same code.
"""
import re
import subprocess
import sys

# The renderer's files built for an instruction set, and what each may use.
ALLOWED_FILES = {
    "ringrowsse2.cpp.obj": {"SSE"},
    "rowcopysse2.cpp.obj": {"SSE"},
    "rowwritermasked16sse2.cpp.obj": {"SSE"},
    "ringrowavx2.cpp.obj": {"SSE", "AVX"},
    # The check for AVX2 reads XCR0, only where CPUID says XGETBV is there.
    "avx2support.cpp.obj": {"XGETBV"},
}

# Library functions that choose their own code by CPUID: none is linked.
ALLOWED_LIBRARY_FUNCTIONS = {}

SSE_MNEMONICS = {
    "sfence", "lfence", "mfence", "prefetchnta", "prefetcht0", "prefetcht1", "prefetcht2", "prefetchw",
    "movnti", "ldmxcsr", "stmxcsr", "clflush", "maskmovq", "movntq",
}
# (tzcnt is left out: compilers write it for bsf, which older processors
# run it as, the prefix ignored.)
LATER_MNEMONICS = {
    "popcnt", "lzcnt", "movbe", "andn", "bextr", "blsi", "blsmsk", "blsr", "bzhi", "pdep", "pext",
    "rorx", "sarx", "shlx", "shrx", "crc32", "adcx", "adox",
}

FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")
INSTRUCTION = re.compile(r"^\s*[0-9a-f]+:\t(?:[0-9a-f]{2} )+\s*\t(\S+)\s*(.*)$")


def instruction_class(mnemonic, operands):
    if re.search(r"%[yz]mm\d", operands) or (mnemonic.startswith("v") and "%xmm" in operands):
        return "AVX"
    if "%xmm" in operands or mnemonic in SSE_MNEMONICS:
        return "SSE"
    if re.search(r"%mm\d", operands) or mnemonic == "emms":
        return "MMX"
    if mnemonic == "xgetbv":
        return "XGETBV"
    if mnemonic in LATER_MNEMONICS:
        return "later"
    return None


def later_instructions(objdump, exe):
    """{function: {class: first such instruction}} of the exe's code."""
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", exe], check=True, capture_output=True, text=True).stdout
    found = {}
    function = None
    for line in listing.splitlines():
        match = FUNCTION.match(line)
        if match:
            function = match.group(1)
            continue
        parts = line.split("\t")
        if function is None or len(parts) < 2 or not parts[0].strip().endswith(":"):
            continue
        fields = parts[1].split(None, 1)
        if not fields:
            continue
        mnemonic, operands = fields[0], fields[1] if len(fields) > 1 else ""
        kind = instruction_class(mnemonic, operands)
        if kind:
            found.setdefault(function, {}).setdefault(kind, parts[1].strip())
    return found


def defining_files(nm, library):
    """{function symbol: set of the library's object files that define it}."""
    listing = subprocess.run([nm, "-A", "--defined-only", library], check=True, capture_output=True, text=True).stdout
    files = {}
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) != 3 or fields[1] not in ("T", "t"):
            continue
        # archive:member:address type name
        member = fields[0].split(":")[-2]
        files.setdefault(fields[2], set()).add(member)
    return files


def text_section(objdump, exe):
    listing = subprocess.run([objdump, "-s", "-j", ".text", exe], check=True, capture_output=True, text=True).stdout
    return [line for line in listing.splitlines() if line.startswith(" ")]


def faults(objdump, nm, library, debug_exe, release_exe):
    found = []
    files = defining_files(nm, library)
    instructions = later_instructions(objdump, debug_exe)
    if not instructions:
        found.append("no function found with SSE or AVX instructions: the disassembly was not read")
    for function, kinds in sorted(instructions.items()):
        owners = files.get(function)
        for kind, example in sorted(kinds.items()):
            if owners:
                if not all(kind in ALLOWED_FILES.get(owner, set()) for owner in owners):
                    found.append(f"{function} ({', '.join(sorted(owners))}): {kind} instruction {example}")
            elif kind not in ALLOWED_LIBRARY_FUNCTIONS.get(function, set()):
                found.append(f"{function} (outside the renderer): {kind} instruction {example}")
    if text_section(objdump, debug_exe) != text_section(objdump, release_exe):
        found.append(f"{release_exe} holds other code than {debug_exe}")
    return found


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    found = faults(*sys.argv[1:])
    for fault in found:
        print(fault)
    print("FAILED" if found else "passed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
