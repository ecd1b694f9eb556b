#pragma once
#include <cstdint>

// Stores runs of quadrant colours into the rows of a 4-byte surface whose
// writer is PlotPixel888: each pixel gets its colour word as it is, four
// pixels to a store. Every store lies within the run's own pixels.
class RowWriter888 {
public:
    // The longest run that SetColours takes.
    static constexpr int32_t kMaxColours = 512;

    // Takes the colours of the stores that follow; they must outlive them.
    void SetColours(const uint32_t* colours, int32_t count);

    // Stores colours first .. first + count - 1 into the pixels from p rightward.
    void StoreForward(uint8_t* p, int32_t first, int32_t count) const;

    // Stores the same colours mirrored: the last at p, the first rightmost.
    void StoreBackward(uint8_t* p, int32_t first, int32_t count) const;

private:
    const uint32_t* m_pColours = nullptr;
};
