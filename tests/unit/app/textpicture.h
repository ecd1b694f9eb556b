#pragma once
#include <windows.h>

#include "fakepixelformat.h"
#include "picture.h"

// The main dialog's timing text as it should be, drawn independently of the
// dialog: the text surface after a frame printed the text: black, with the
// text from its top-left corner.
Picture TextPicture(const FakePixelFormat& format, SIZE size, const char* pszText);
