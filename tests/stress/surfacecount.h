#pragma once

// CDDSurface objects alive now. The screen makes every one with a nothrow
// new and its owners delete them; this executable's global allocation
// functions keep track of the blocks of that size that nothrow new handed
// out, so the class itself stays as the program has it.
int LiveDDSurfaces();
