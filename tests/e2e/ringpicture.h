#pragma once
#include <ddraw.h>

#include "picture.h"

// The frame the program is to show in a client area of width x height: black,
// then the ring pattern at the shift, drawn by the program's own renderer into
// memory of the pixel format pf.
Picture RingPicture(int width, int height, int shift, const DDPIXELFORMAT& pf);
