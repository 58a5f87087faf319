#pragma once
// The valid vectors of a field ranked by magnitude for the median of the fault-vector search.
#include "fields/VectorField.h"

#include <cstdint>
#include <vector>

namespace marovane {

// Magnitude of every valid vector by grid index, 0 elsewhere.
std::vector<double> ValidMagnitudes(const VectorField& f);

// The vectors of magnitude above 0, largest first; equal magnitudes form a group whose members
// follow the window order (columns outer, rows inner), the order in which a window lists them.
struct MagnitudeRanks {
    MagnitudeRanks(const VectorField& f, const std::vector<double>& magnitudes);

    std::uint32_t count() const { return static_cast<std::uint32_t>(pointOf.size()); }
    std::uint32_t groupBeginOf(std::uint32_t rank) const { return groupBegin[groupOf[rank]]; }
    std::uint32_t groupEndOf(std::uint32_t rank) const { return groupBegin[groupOf[rank] + 1]; }

    // Where a ranked vector stands: its column and the valid points above it in the column,
    // which with the window's column counts give its place in a window's list.
    struct Standing {
        std::int32_t column, above;
    };

    std::vector<std::int32_t> rankOf;      // by grid index; -1 for no valid vector above 0
    std::vector<std::uint32_t> pointOf;    // by rank: grid index
    std::vector<Standing> standing;        // by rank
    std::vector<std::uint32_t> groupOf;    // by rank: its tie group
    std::vector<std::uint32_t> groupBegin; // by group: its first rank; a last entry ends the list
    std::vector<char> groupUniform;        // by group: all members have identical components
};

} // namespace marovane
