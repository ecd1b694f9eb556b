/*
 * Packs one point's intensity byte into bits 9 to 16.
 */
#include "ringcolour.h"

uint32_t RingColour(int32_t dx, int32_t dy, int32_t shift)
{
    return uint32_t(RingIntensity(dx, dy, shift)) << 9;
}
