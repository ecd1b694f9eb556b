/*
 * Copies one row with a single memcpy, so the two ranges must not overlap.
 */
#include "rowcopy.h"

#include <cstring>

void CopyRow(uint8_t* to, const uint8_t* from, size_t bytes)
{
    std::memcpy(to, from, bytes);
}
