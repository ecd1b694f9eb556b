#pragma once
#include <windows.h>

#include "fakepixelformat.h"
#include "picture.h"

// The main dialog's timing text as it should be, drawn independently of the
// dialog: the text surface after GDI printed the text over its ten
// underscores (or, with bUnderscores false, over the content of a surface
// that was never drawn).
Picture TextPicture(const FakePixelFormat& format, SIZE size, bool bUnderscores, const char* pszText);
