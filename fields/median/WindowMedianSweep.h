#pragma once
// The median compare vector of windows that slide over a field, from the ranks of its magnitudes.
#include "fields/median/MagnitudeRanks.h"
#include "fields/median/MedianSelector.h"
#include "fields/median/RankSet.h"
#include "fields/median/SearchWindow.h"
#include "fields/median/SelectionReplay.h"
#include "fields/median/ValidCounts.h"
#include "fields/operations/FaultVectors.h"

#include <cstdint>
#include <vector>

namespace marovane {

// What every sweep over one field reads: built once, shared by sweeps that run side by side.
struct MedianTables {
    explicit MedianTables(const VectorField& f);
    const VectorField& f;
    std::vector<double> magnitudes; // by grid index
    MagnitudeRanks ranks;
    ValidCounts counts;
};

// The ranks of the window's vectors of magnitude above 0, kept up to date as the window slides,
// tell which vector sits at a middle position: the k-th rank, where the selection sort cannot
// have reordered its tie group, or else the sort replayed on the ranks down to that group.
// Consecutive windows should overlap, so that moving costs little.
class WindowMedianSweep {
  public:
    WindowMedianSweep(const MedianTables& tables, std::int32_t halfX, std::int32_t halfY);

    // The median of the neighbours of the valid point (i, j).
    CompareVector at(int i, int j);

  private:
    void moveTo(const Window& w);
    CompareVector middle(const Window& w, int i, int j);
    std::uint32_t groupCount(std::uint32_t rank) const;
    bool orderFree(const Window& w, int i, int j, std::uint32_t rank) const;
    bool sameInWindow(std::uint32_t firstMember, std::uint32_t end) const;
    std::int32_t placeOf(const Window& w, int i, int j, std::uint32_t rank) const;
    CompareVector replayed(const Window& w, int i, int j, std::uint32_t first, std::uint32_t last);
    std::int32_t columnBase(const Window& w, int i, int n) const;
    void placeColumns(const Window& w, int i);
    CompareVector gathered(const Window& w, int i, int j);
    CompareVector fromPoints(std::size_t lower, std::size_t upper, bool single) const;

    const MedianTables& t_;
    std::int32_t halfX_, halfY_;
    RankSet set_;
    Window window_{1, 0, 1, 0};
    std::vector<std::int32_t> base_; // per window column: place of its first valid point
    SelectionReplay replay_;
    std::vector<WindowVector> list_;
    MedianSelector selector_;
};

} // namespace marovane
