/*
 * Splits a quadrant row into whole runs and leftover points, which are stored singly.
 */
#include "ringrow.h"

#include <algorithm>
#include <cstring>

#include "ringcolour.h"

WholeRuns::WholeRuns(int32_t run, int32_t cx, int32_t leftFirst, int32_t rightCount)
{
    const int32_t runs = (cx + 1) / run;
    first = std::min(runs, (leftFirst + run - 1) / run);
    // For run 8, cx 20, rightCount 13, end is 1. Without the max, end could fall below first and
    // points be drawn twice.
    end = std::max(first, std::min(runs, rightCount / run));
}

void DrawRingPoints888(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                       int32_t leftFirst, int32_t rightCount, int32_t firstDx, int32_t endDx)
{
    for (int32_t dx = firstDx; dx < endDx; ++dx) {
        const uint32_t colour = RingColour(dx, dy, shift);
        for (int32_t k = 0; k < rowCount; ++k) {
            if (dx < rightCount)
                std::memcpy(rows[k] + 4 * (cx + dx), &colour, 4);
            // At dx 0 both halves can store column cx, with equal colour.
            if (dx >= leftFirst)
                std::memcpy(rows[k] + 4 * (cx - dx), &colour, 4);
        }
    }
}
