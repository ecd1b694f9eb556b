// Linked into a copy of Velmora.exe for the end-to-end tests: its renderer
// takes the base path, the one of a processor without SSE2, from the first
// frame on. The program takes no settings from outside, so the choice is
// built in: a static object's constructor makes it before WinMain runs, and
// the renderer, which chooses a path only at its first frame, keeps it.
#include "ringpattern.h"

namespace {

struct BasePath {
    BasePath() { UseRingPath(RingPath::kBase); }
} g_basePath;

} // namespace
