#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "picture.h"

// Empty when rc of the picture holds text of the colour on black: every pixel
// black, the colour, or a blend of the two where smoothing softens the
// glyphs' edges; and inside glyphs (which may be empty), where some text
// surely lies, black and the full colour both present. Otherwise what was
// found.
std::string TextOnBlackInside(const Picture& picture, const RECT& rc, const RECT& glyphs, uint32_t colour);
