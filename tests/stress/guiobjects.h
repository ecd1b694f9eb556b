#pragma once

// The GDI and USER objects this process holds now. GetGuiResources counts
// them on Windows; Wine's answers 0, and there the handle tables are probed
// instead: a GDI or USER handle whose upper half is 0 names whatever object
// lives at its index, so every index is asked for its object. The USER probe
// counts this process's windows and menus; it takes about a second.
long GdiObjects();
long UserObjects();
