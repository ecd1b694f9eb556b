#include "ringrowbase.h"

#include <cstring>

#include "ringrowkernel.h"

namespace {

// Each raw byte's colour word: the byte folded (XOR 0x7F where bit 7 is
// set) and shifted left by 9. A table in place of the steps saves a point
// half its instructions; built by the compiler.
struct FoldedColours {
    constexpr FoldedColours() : colour()
    {
        for (int32_t raw = 0; raw < 256; ++raw)
            colour[raw] = uint32_t((raw & 0x80) ? raw ^ 0x7F : raw) << 9;
    }
    uint32_t colour[256];
};

constexpr FoldedColours kFolded;

// The formula for one point of a quadrant row after another, (dx, dy) then
// (dx + 1, dy): s = dx * dx + dy * dy wraps as RingIntensity's does, and
// (dx + 1)^2 = dx^2 + 2 dx + 1, so s grows by a step that itself grows by 2.
class OnePoint {
public:
    static const int32_t kRun = 1;
    typedef uint32_t Colours;

    OnePoint(int32_t firstDx, int32_t dy, int32_t shift) : m_shift(shift & 31)
    {
        const uint32_t dx = uint32_t(firstDx);
        m_s = dx * dx + uint32_t(dy) * uint32_t(dy);
        m_step = 2 * dx + 1;
    }

    // The colour of the current point; then moves on to the next.
    uint32_t NextColours()
    {
        const uint8_t raw = uint8_t(static_cast<int32_t>(m_s * m_s) >> m_shift);
        m_s += m_step;
        m_step += 2;
        return kFolded.colour[raw];
    }

    static void Store(uint8_t* p, uint32_t colour) { std::memcpy(p, &colour, 4); }

    static uint32_t Mirrored(uint32_t colour) { return colour; }

private:
    uint32_t m_s, m_step;
    int32_t m_shift;
};

} // namespace

void RingColoursBase(int32_t firstDx, int32_t dy, int32_t shift, int32_t count, uint32_t* colours)
{
    RingColoursInRuns<OnePoint>(firstDx, dy, shift, count, colours);
}

void DrawRingRow888Base(uint8_t* const rows[], int32_t rowCount, int32_t cx, int32_t dy, int32_t shift,
                        int32_t leftFirst, int32_t rightCount)
{
    DrawRingRowInRuns<OnePoint>(rows, rowCount, cx, dy, shift, leftFirst, rightCount);
}
