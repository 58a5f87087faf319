#pragma once
// The local-mean compare vector of the fault-vector search for every point of a field.
#include "fields/VectorField.h"
#include "fields/median/ValidCounts.h"
#include "fields/operations/ColumnAddends.h"
#include "fields/operations/FaultVectors.h"

#include <cstdint>
#include <vector>

namespace marovane {

// The local means of a field, one column at a time. For a point with status 1 or more: the mean
// of the valid vectors in its window of half-widths halfX by halfY (the point itself left out)
// and the mean of their magnitudes as reference, each sum added exactly as the window is read:
// columns outer, rows inner, from 0. Not available where no neighbour is valid.
class LocalMeanColumns {
  public:
    // Keeps the addends of `kept` columns: a window's width serves columns taken left to right.
    LocalMeanColumns(const VectorField& f, std::int32_t halfX, std::int32_t halfY, int kept);
    // A window's width of columns kept.
    LocalMeanColumns(const VectorField& f, std::int32_t halfX, std::int32_t halfY);

    // The means of column i's points with status 1 or more at means[j - 1] for row j; the other
    // places are left alone.
    void column(int i, CompareVector* means);
    // Builds every column's addends, for keptColumn.
    void keepAll() { addends_.keep(1, f_.ColumnCount); }
    // The same as column() once every column is kept: safe on several threads at once.
    void keptColumn(int i, CompareVector* means) const;

  private:
    void rows(int i, int j, CompareVector* means) const;

    const VectorField& f_;
    std::int32_t halfX_, halfY_;
    ValidCounts counts_;
    ColumnAddends addends_;
};

// The threads worth sharing the local means of the field and window out over.
unsigned PlanLocalMeans(const VectorField& f, std::int32_t halfX, std::int32_t halfY);

// The local means of every point with status 1 or more, by grid index (column fastest); not
// available elsewhere.
std::vector<CompareVector> LocalMeans(const VectorField& f, std::int32_t halfX, std::int32_t halfY,
                                      unsigned threads);
inline std::vector<CompareVector> LocalMeans(const VectorField& f, std::int32_t halfX,
                                             std::int32_t halfY) {
    return LocalMeans(f, halfX, halfY, PlanLocalMeans(f, halfX, halfY));
}

} // namespace marovane
