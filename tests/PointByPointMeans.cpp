/*
 * Averages the window around each grid point with status 1 or more, starting its sums afresh each
 * time. Nothing carries over between points, so rounding errors cannot build up across the grid.
 */
#include "tests/PointByPointMeans.h"

#include "fields/median/SearchWindow.h"

namespace marovane::test {

namespace {

CompareVector LocalMean(const VectorField& f, const Window& w, int i, int j) {
    double sx = 0, sy = 0, sm = 0;
    int count = 0;
    ForEachNeighbour(f, w, i, j, [&](int n, int m) {
        double x = f.CompX(n, m), y = f.CompY(n, m);
        sx += x;
        sy += y;
        // The magnitudes are averaged themselves: (3, 0) and (-3, 0) give a zero mean vector but
        // magnitude 3.
        sm += Magnitude(x, y);
        ++count;
    });
    if (count == 0) return {};
    return {sx / count, sy / count, sm / count, true};
}

} // namespace

std::vector<CompareVector> PointByPointMeans(const VectorField& f, std::int32_t halfX,
                                             std::int32_t halfY) {
    std::vector<CompareVector> means(f.VecStatus.count());
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (f.VecStatus(i, j) >= 1)
                means[GridIndex(f, i, j)] = LocalMean(f, WindowAround(f, halfX, halfY, i, j), i, j);
    return means;
}

} // namespace marovane::test
