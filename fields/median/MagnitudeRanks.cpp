/*
 * Orders a field's valid vectors by magnitude and records, for each rank, its grid point, tie
 * group and place within its column. The constructor sorts once, then fills the tables in rank
 * order, and finally walks the grid by column for the standings. The magnitudes passed in must be
 * indexed like the field's grids.
 */
#include "fields/median/MagnitudeRanks.h"

#include "fields/operations/FaultVectors.h"

#include <algorithm>
#include <bit>

namespace marovane {

std::vector<double> ValidMagnitudes(const VectorField& f) {
    std::vector<double> magnitudes(f.VecStatus.count(), 0.0);
    const double* x = f.CompX.data();
    const double* y = f.CompY.data();
    const std::int32_t* status = f.VecStatus.data();
    for (std::size_t k = 0; k < magnitudes.size(); ++k)
        if (IsValidStatus(status[k])) magnitudes[k] = Magnitude(x[k], y[k]);
    return magnitudes;
}

namespace {

struct Sorted {
    double magnitude;
    std::int64_t windowOrder; // columns outer, rows inner
    std::uint32_t point;
};

} // namespace

MagnitudeRanks::MagnitudeRanks(const VectorField& f, const std::vector<double>& magnitudes) {
    std::vector<Sorted> sorted;
    const std::int32_t* status = f.VecStatus.data();
    auto columns = static_cast<std::size_t>(f.ColumnCount);
    for (std::size_t k = 0; k < magnitudes.size(); ++k) {
        // Written as a negated comparison so that NaN is dropped too; it would break the ordering
        // std::sort relies on.
        if (!IsValidStatus(status[k]) || !(magnitudes[k] > 0)) continue;
        auto i = static_cast<std::int64_t>(k % columns), j = static_cast<std::int64_t>(k / columns);
        // With 10 rows, the zero-based point (2, 3) gets window order 23.
        sorted.push_back({magnitudes[k], i * f.RowCount + j, static_cast<std::uint32_t>(k)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& p, const Sorted& q) {
        return p.magnitude > q.magnitude ||
               (p.magnitude == q.magnitude && p.windowOrder < q.windowOrder);
    });
    rankOf.assign(magnitudes.size(), -1);
    pointOf.resize(sorted.size());
    standing.resize(sorted.size());
    groupOf.resize(sorted.size());
    for (std::size_t r = 0; r < sorted.size(); ++r) {
        std::uint32_t point = sorted[r].point;
        pointOf[r] = point;
        rankOf[point] = static_cast<std::int32_t>(r);
        // Comparing with the group's first member is enough to tell whether all are identical.
        bool starts = r == 0 || sorted[r].magnitude != sorted[r - 1].magnitude;
        if (starts) {
            groupBegin.push_back(static_cast<std::uint32_t>(r));
            groupUniform.push_back(true);
        } else if (!SameComponents(f, point, pointOf[groupBegin.back()])) {
            groupUniform.back() = false;
        }
        groupOf[r] = static_cast<std::uint32_t>(groupBegin.size() - 1);
    }
    // Closes the last group, so that groupEndOf can read one entry further: magnitudes 5, 3, 3, 2
    // give 0, 1, 3, 4.
    groupBegin.push_back(static_cast<std::uint32_t>(sorted.size()));
    for (int i = 1; i <= f.ColumnCount; ++i) {
        std::int32_t above = 0;
        for (int j = 1; j <= f.RowCount; ++j) {
            std::int32_t r = rankOf[GridIndex(f, i, j)];
            if (r >= 0) standing[static_cast<std::size_t>(r)] = {i, above};
            // Valid points of magnitude 0 count here although they have no rank. Adding after the
            // standing is stored keeps the point itself out.
            above += IsValidStatus(f.VecStatus(i, j));
        }
    }
}

} // namespace marovane
