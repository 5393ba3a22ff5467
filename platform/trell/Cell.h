// Cell flags of a raster map and the alive cells a map is built from.
#pragma once

#include <cstdint>
#include <cstring>

namespace Trell {

// A set of up to 64 flags carried by one raster cell; a cell is alive when it carries any flag.
class Cell {
public:
    constexpr explicit Cell(uint64_t bits = 0) noexcept : mBits(bits) {}

    static constexpr Cell zero() noexcept { return Cell(); }

    constexpr Cell& operator|=(const Cell& other) noexcept
    {
        mBits |= other.mBits;
        return *this;
    }
    constexpr Cell& operator&=(const Cell& other) noexcept
    {
        mBits &= other.mBits;
        return *this;
    }
    constexpr Cell operator|(const Cell& other) const noexcept { return Cell(mBits | other.mBits); }
    constexpr Cell operator&(const Cell& other) const noexcept { return Cell(mBits & other.mBits); }
    constexpr bool operator==(const Cell& other) const noexcept { return mBits == other.mBits; }
    constexpr bool operator!=(const Cell& other) const noexcept { return mBits != other.mBits; }

    constexpr bool any() const noexcept { return mBits != 0; }
    constexpr bool none() const noexcept { return mBits == 0; }
    constexpr uint64_t bits() const noexcept { return mBits; }

private:
    uint64_t mBits;
};

// One alive cell as given to a map: its flags and the model point (x, y) it stands for.
struct AliveCell {
    Cell cell;
    double x = 0.0;
    double y = 0.0;
};

// Equal flags and bit-for-bit equal coordinates: two samples a hair apart stay two cells.
inline bool operator==(const AliveCell& a, const AliveCell& b) noexcept
{
    return a.cell == b.cell && std::memcmp(&a.x, &b.x, sizeof(double)) == 0 &&
           std::memcmp(&a.y, &b.y, sizeof(double)) == 0;
}

inline bool operator!=(const AliveCell& a, const AliveCell& b) noexcept
{
    return !(a == b);
}

}  // namespace Trell
