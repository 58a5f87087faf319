#include "fields/operations/Interpolation.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/Reports.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace marovane {

namespace {

constexpr int MostNeighbours = 8;

// The 3 x 3 block around (i, j), cut to the grid, visited column outer and row inner: the order
// in which the sums of a fill add up.
template <class Visit> void ForEachInBlock(const VectorField& f, int i, int j, Visit visit) {
    for (int k = std::max(1, i - 1); k <= std::min(f.ColumnCount, i + 1); ++k)
        for (int l = std::max(1, j - 1); l <= std::min(f.RowCount, j + 1); ++l)
            visit(k, l);
}

// The invalid points, bucketed by their number of valid neighbours. Each point knows its place in
// its bucket, so a count rises in constant time and a pass touches only the points it fills and
// their neighbours instead of the whole grid.
class GapBuckets {
  public:
    explicit GapBuckets(const VectorField& f)
        : columns_(f.ColumnCount), count_(f.VecStatus.count()), place_(f.VecStatus.count()) {}

    void add(int i, int j, int count) {
        std::size_t point = index(i, j);
        count_[point] = static_cast<std::uint8_t>(count);
        place_[point] = buckets_[count].size();
        buckets_[count].push_back(point);
    }

    // One more valid neighbour for the invalid point (i, j).
    void raise(int i, int j) {
        std::size_t point = index(i, j);
        int count = count_[point];
        std::vector<std::size_t>& from = buckets_[count];
        std::size_t last = from.back();
        from[place_[point]] = last;
        place_[last] = place_[point];
        from.pop_back();
        add(i, j, count + 1);
    }

    // The largest count of any invalid point; 0 also when there is none.
    int largest() const {
        int count = MostNeighbours;
        while (count > 0 && buckets_[count].empty())
            --count;
        return count;
    }
    bool empty() const { return largest() == 0 && buckets_[0].empty(); }

    // Removes the points of one count from the buckets and gives them.
    std::vector<std::size_t> take(int count) {
        std::vector<std::size_t> points;
        points.swap(buckets_[count]);
        return points;
    }
    int column(std::size_t point) const { return static_cast<int>(point % columns_) + 1; }
    int row(std::size_t point) const { return static_cast<int>(point / columns_) + 1; }

  private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(columns_);
    }

    std::size_t columns_;
    std::vector<std::uint8_t> count_;
    std::vector<std::size_t> place_;
    std::array<std::vector<std::size_t>, MostNeighbours + 1> buckets_;
};

// Turns marks left in the field into status 3 (they are valid vectors) and buckets every invalid
// point by its count of valid neighbours.
GapBuckets FindGaps(VectorField& f) {
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i)
            if (f.VecStatus(i, j) == StatusFillMark) f.VecStatus(i, j) = StatusInterpolated;
    GapBuckets gaps(f);
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            if (f.VecStatus(i, j) != StatusInvalid) continue;
            int count = 0;
            ForEachInBlock(f, i, j,
                           [&](int k, int l) { count += IsValidStatus(f.VecStatus(k, l)); });
            gaps.add(i, j, count);
        }
    return gaps;
}

// Fills (i, j) with the mean of the vectors that were valid when the pass began; points filled in
// this pass carry the mark and stay out.
void Fill(VectorField& f, int i, int j) {
    double sumX = 0, sumY = 0;
    int count = 0;
    ForEachInBlock(f, i, j, [&](int k, int l) {
        std::int32_t status = f.VecStatus(k, l);
        if (!IsValidStatus(status) || status == StatusFillMark) return;
        sumX += f.CompX(k, l);
        sumY += f.CompY(k, l);
        ++count;
    });
    assert(count > 0); // the point was taken for its valid neighbours
    f.CompX(i, j) = sumX / count;
    f.CompY(i, j) = sumY / count;
    f.VecStatus(i, j) = StatusFillMark;
}

// A file may claim any ValidVectorCount, so the count wraps instead of overflowing.
void AddValidVectors(VectorField& f, std::size_t added) {
    f.ValidVectorCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(f.ValidVectorCount) +
                                                   static_cast<std::uint32_t>(added));
}

// Fills every invalid point with the largest count, then makes the fills valid neighbours of the
// invalid points around them for the next pass.
void FillPass(VectorField& f, GapBuckets& gaps, int largest) {
    const std::vector<std::size_t> filled = gaps.take(largest);
    for (std::size_t point : filled)
        Fill(f, gaps.column(point), gaps.row(point));
    for (std::size_t point : filled) {
        int i = gaps.column(point), j = gaps.row(point);
        f.VecStatus(i, j) = StatusInterpolated;
        ForEachInBlock(f, i, j, [&](int k, int l) {
            if (f.VecStatus(k, l) == StatusInvalid) gaps.raise(k, l);
        });
    }
    AddValidVectors(f, filled.size());
}

} // namespace

void InterpolateInvalidVectors(Program& program) {
    VectorField& f = program.field;
    assert(f.VecStatus.columns() == f.ColumnCount && f.VecStatus.rows() == f.RowCount);
    WriteLog(program, "Interpolation... ");
    GapBuckets gaps = FindGaps(f);
    for (int largest = gaps.largest(); largest > 0; largest = gaps.largest())
        FillPass(f, gaps, largest);
    if (!gaps.empty()) {
        // what is left has no valid neighbour, now or after any further fill
        WriteLog(program, ErrorMarker);
        WriteLog(program, "    Interpolation mit den vorhandenen Daten nicht möglich!\r\n");
        program.run.RunHadProblems = true;
    }
    WriteLog(program, "fertig\r\n");
}

} // namespace marovane
