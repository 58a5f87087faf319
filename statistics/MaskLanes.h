#pragma once
// The validity mask as select masks, eight points at a time: an all-ones lane where a point's bit
// is set and zeros where it is clear. A sum then takes a point's new value or keeps its old one
// without a branch, bit for bit as if the clear points were skipped (NaN, infinity and -0.0
// included), and the fixed eight-point blocks let the compiler vectorise the loop over a block.
#include "statistics/Collection.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace marovane {

struct MaskLaneTable {
    std::uint64_t lanes[256][8]; // per mask byte, one lane per bit; one cache line each
    constexpr MaskLaneTable() : lanes{} {
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                lanes[byte][bit] = (byte >> bit) & 1 ? ~std::uint64_t(0) : 0;
    }
};

inline constexpr MaskLaneTable MaskLanes{};

// `on` where the lane is all ones, `off` where it is zero.
inline double SelectLane(std::uint64_t lane, double on, double off) {
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(on) & lane) |
                                 (std::bit_cast<std::uint64_t>(off) & ~lane));
}

// 1 where the lane is all ones, 0 where it is zero.
inline std::int32_t LaneCount(std::uint64_t lane) {
    return std::int32_t(lane & 1);
}

// Calls `block(lanes, first, count)` for the points first .. first + count - 1 of every mask byte
// (point index b, column fastest), in point order. Whole bytes get the count 8 as a compile-time
// constant, so the caller's loop over a block unrolls; the last, partial byte gets its count at
// run time. The caller's arrays must be `__restrict` parameters for the loop to vectorise.
template <class Block>
void ForEachMaskBlock(const ValidMask& mask, std::size_t points, Block block) {
    const std::uint8_t* bytes = mask.data();
    const std::size_t whole = points / 8;
    for (std::size_t q = 0; q < whole; ++q)
        block(MaskLanes.lanes[bytes[q]], 8 * q, std::integral_constant<std::size_t, 8>());
    if (points % 8 != 0) block(MaskLanes.lanes[bytes[whole]], 8 * whole, points % 8);
}

} // namespace marovane
