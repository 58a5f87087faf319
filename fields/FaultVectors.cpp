#include "fields/FaultVectors.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/RunError.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace marovane {

double Magnitude(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double ArcCos(double x) {
    if (std::fabs(x) > 1) throw RunError(ErrInvalidArgument, "Unzulässiges Argument in ArcCos");
    if (x == 1) return 0;
    if (x == -1) return 3.14159265359;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

namespace {

// Reproduces the order of a largest-first selection sort over positions 0..c-1: step a swaps the
// first position >= a holding the largest magnitude (if that is above 0) with position a. Each
// group of equal magnitudes is therefore placed in the order of its members' positions when the
// group's turn comes, and only the swaps up to the middle position are needed. Buffers are kept
// between calls, since the search asks once per grid point.
class MedianSelector {
  public:
    CompareVector select(std::span<const WindowVector> list) {
        std::size_t c = list.size();
        if (c == 0) return {};
        prepare(list);
        std::size_t last = c / 2; // the last middle position, 0-based
        rankUpTo(last);
        std::size_t a = 0;
        for (std::size_t g = 0; g < ranked_.size() && a <= last;) {
            std::size_t end = g;
            while (end < ranked_.size() && ranked_[end].first == ranked_[g].first)
                ++end;
            placeGroup(g, end, a, last);
            g = end;
        }
        return middle(list, c);
    }

  private:
    void prepare(std::span<const WindowVector> list) {
        std::size_t c = list.size();
        magnitude_.resize(c);
        at_.resize(c);
        where_.resize(c);
        ranked_.clear();
        for (std::size_t e = 0; e < c; ++e) {
            magnitude_[e] = Magnitude(list[e].x, list[e].y);
            at_[e] = where_[e] = e;
            // Magnitude 0 (and NaN) is never strictly greater than the search's start value.
            if (magnitude_[e] > 0) ranked_.emplace_back(magnitude_[e], e);
        }
    }

    // Keeps, largest first, only the entries that can reach the positions up to `last`: those at
    // least as large as the (last+1)-th largest magnitude, its whole tie group included.
    void rankUpTo(std::size_t last) {
        auto larger = [](const Ranked& p, const Ranked& q) { return p.first > q.first; };
        if (ranked_.size() > last + 1) {
            auto nth = ranked_.begin() + static_cast<std::ptrdiff_t>(last);
            std::nth_element(ranked_.begin(), nth, ranked_.end(), larger);
            double threshold = nth->first;
            ranked_.erase(std::partition(ranked_.begin(), ranked_.end(),
                                         [&](const Ranked& p) { return p.first >= threshold; }),
                          ranked_.end());
        }
        std::sort(ranked_.begin(), ranked_.end(), larger);
    }

    // Places the tie group ranked_[g..end) from position a on, in the order of its positions.
    void placeGroup(std::size_t g, std::size_t end, std::size_t& a, std::size_t last) {
        group_.clear();
        for (std::size_t r = g; r < end; ++r)
            group_.emplace_back(where_[ranked_[r].second], ranked_[r].second);
        std::sort(group_.begin(), group_.end());
        for (const auto& [q, e] : group_) {
            if (a > last) return;
            std::size_t displaced = at_[a];
            at_[q] = displaced;
            where_[displaced] = q;
            at_[a] = e;
            where_[e] = a;
            ++a;
        }
    }

    CompareVector middle(std::span<const WindowVector> list, std::size_t c) const {
        CompareVector v;
        v.available = true;
        std::size_t upper = at_[c / 2];
        if (c % 2 == 1) {
            v.x = list[upper].x;
            v.y = list[upper].y;
            v.reference = magnitude_[upper];
            return v;
        }
        std::size_t lower = at_[c / 2 - 1];
        v.x = (list[lower].x + list[upper].x) / 2;
        v.y = (list[lower].y + list[upper].y) / 2;
        v.reference = (magnitude_[lower] + magnitude_[upper]) / 2;
        return v;
    }

    using Ranked = std::pair<double, std::size_t>; // magnitude, entry
    std::vector<double> magnitude_;
    std::vector<std::size_t> at_;    // entry at each position
    std::vector<std::size_t> where_; // position of each entry
    std::vector<Ranked> ranked_;
    std::vector<std::pair<std::size_t, std::size_t>> group_; // position, entry
};

// The search's parameters, as the command passes them.
struct FaultSearch {
    bool chkAbsDeviation;
    double absDeviation;
    bool chkAbsInterval, absIntOut;
    double absIntMin, absIntMax;
    bool chkDirDeviation;
    double dirDeviation;
    bool chkXComp, xCompIntOut;
    double xCompIntMin, xCompIntMax;
    bool chkYComp, yCompIntOut;
    double yCompIntMin, yCompIntMax;
    std::int16_t compareVectorType;
    std::int32_t windowX, windowY;
    double userVectorX, userVectorY;
    bool logicalOr;

    int enabledCount() const {
        return chkAbsDeviation + chkAbsInterval + chkDirDeviation + chkXComp + chkYComp;
    }
    bool needsCompareVector() const { return chkAbsDeviation || chkDirDeviation; }
};

// The window around (i, j) cut to the grid. A macro file may hold any half-width: the edges are
// computed in 64 bits and kept within 1..count+1 and 0..count, so a negative half-width gives an
// empty window (first > last) instead of indices outside the grid.
struct Window {
    int firstColumn, lastColumn, firstRow, lastRow;
};

Window WindowAround(const VectorField& f, const FaultSearch& s, int i, int j) {
    auto low = [](int centre, std::int32_t half, int count) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(centre) - half, 1, count + 1LL));
    };
    auto high = [](int centre, std::int32_t half, int count) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(centre) + half, 0, count));
    };
    return {low(i, s.windowX, f.ColumnCount), high(i, s.windowX, f.ColumnCount),
            low(j, s.windowY, f.RowCount), high(j, s.windowY, f.RowCount)};
}

// Calls visit(x, y) for every valid neighbour in the window, columns outer, rows inner.
template <class Visit>
void ForEachNeighbour(const VectorField& f, const Window& w, int i, int j, Visit visit) {
    for (int n = w.firstColumn; n <= w.lastColumn; ++n)
        for (int m = w.firstRow; m <= w.lastRow; ++m)
            if ((n != i || m != j) && IsValidStatus(f.VecStatus(n, m)))
                visit(f.CompX(n, m), f.CompY(n, m));
}

CompareVector LocalMean(const VectorField& f, const Window& w, int i, int j) {
    double sx = 0, sy = 0, sm = 0;
    int count = 0;
    ForEachNeighbour(f, w, i, j, [&](double x, double y) {
        sx += x;
        sy += y;
        sm += Magnitude(x, y);
        ++count;
    });
    if (count == 0) return {};
    // The reference is the mean magnitude, not the magnitude of the mean vector.
    return {sx / count, sy / count, sm / count, true};
}

CompareVector FieldMean(const VectorField& f) {
    double sx = 0, sy = 0;
    int count = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (IsValidStatus(f.VecStatus(i, j))) {
                sx += f.CompX(i, j);
                sy += f.CompY(i, j);
                ++count;
            }
    if (count == 0) return {};
    CompareVector v{sx / count, sy / count, 0, true};
    v.reference = Magnitude(v.x, v.y);
    return v;
}

// Faulty when outside (out) or strictly inside (!out) the interval; the bounds themselves never.
bool IntervalHolds(double value, bool out, double low, double high) {
    return out ? (value < low || value > high) : (low < value && value < high);
}

bool MagnitudeDeviationHolds(double magnitude, const CompareVector& cmp, double percent) {
    if (!(cmp.reference > 0) || !cmp.available) return true;
    return cmp.reference * percent < std::fabs(cmp.reference - magnitude) * 100;
}

bool DirectionDeviationHolds(double x, double y, const CompareVector& cmp, double degrees) {
    double vectorMagnitude = Magnitude(x, y);
    double compareMagnitude = Magnitude(cmp.x, cmp.y);
    if (!(compareMagnitude > 0) || !(vectorMagnitude > 0) || !cmp.available) return true;
    double c = (cmp.y * y + cmp.x * x) / vectorMagnitude / compareMagnitude;
    if (!(std::fabs(c) <= 1)) return true; // rounding beyond the cosine's range
    return ArcCos(c) / 3.141592654 * 180 > degrees;
}

bool IsFaulty(const FaultSearch& s, double x, double y, const CompareVector& cmp) {
    int holding = 0;
    if (s.chkAbsDeviation) holding += MagnitudeDeviationHolds(Magnitude(x, y), cmp, s.absDeviation);
    if (s.chkDirDeviation) holding += DirectionDeviationHolds(x, y, cmp, s.dirDeviation);
    if (s.chkAbsInterval)
        holding += IntervalHolds(Magnitude(x, y), s.absIntOut, s.absIntMin, s.absIntMax);
    if (s.chkXComp) holding += IntervalHolds(x, s.xCompIntOut, s.xCompIntMin, s.xCompIntMax);
    if (s.chkYComp) holding += IntervalHolds(y, s.yCompIntOut, s.yCompIntMin, s.yCompIntMax);
    return s.logicalOr ? holding > 0 : holding == s.enabledCount();
}

// Marks every faulty vector with StatusFaultMark, so that later points still see it as valid.
void MarkFaultyVectors(VectorField& f, const FaultSearch& s, CompareVector cmp) {
    MedianSelector median;
    std::vector<WindowVector> neighbours;
    bool perPoint = s.needsCompareVector() && (s.compareVectorType == CompareLocalMean ||
                                               s.compareVectorType == CompareLocalMedian);
    for (int i = 1; i <= f.ColumnCount; ++i) {
        for (int j = 1; j <= f.RowCount; ++j) {
            if (f.VecStatus(i, j) < 1) continue;
            if (perPoint) {
                Window w = WindowAround(f, s, i, j);
                if (s.compareVectorType == CompareLocalMean) {
                    cmp = LocalMean(f, w, i, j);
                } else {
                    neighbours.clear();
                    ForEachNeighbour(f, w, i, j, [&](double x, double y) {
                        neighbours.push_back({x, y});
                    });
                    cmp = median.select(neighbours);
                }
            }
            if (IsFaulty(s, f.CompX(i, j), f.CompY(i, j), cmp)) f.VecStatus(i, j) = StatusFaultMark;
        }
    }
}

void InvalidateMarkedVectors(VectorField& f) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (f.VecStatus(i, j) == StatusFaultMark) {
                f.VecStatus(i, j) = StatusInvalid;
                --f.ValidVectorCount;
            }
}

} // namespace

CompareVector MedianByMagnitude(std::span<const WindowVector> neighbours) {
    return MedianSelector().select(neighbours);
}

void FindFaultVectors(Program& program, bool ChkAbsDeviation, double AbsDeviation,
                      bool ChkAbsInterval, bool AbsIntOut, double AbsIntMin, double AbsIntMax,
                      bool ChkDirDeviation, double DirDeviation, bool ChkXComp, bool XCompIntOut,
                      double XCompIntMin, double XCompIntMax, bool ChkYComp, bool YCompIntOut,
                      double YCompIntMin, double YCompIntMax, std::int16_t CompareVectorType,
                      std::int32_t WindowX, std::int32_t WindowY, double UserVectorX,
                      double UserVectorY, bool LogicalOr) {
    const FaultSearch s{
        ChkAbsDeviation, AbsDeviation, ChkAbsInterval, AbsIntOut,   AbsIntMin,         AbsIntMax,
        ChkDirDeviation, DirDeviation, ChkXComp,       XCompIntOut, XCompIntMin,       XCompIntMax,
        ChkYComp,        YCompIntOut,  YCompIntMin,    YCompIntMax, CompareVectorType, WindowX,
        WindowY,         UserVectorX,  UserVectorY,    LogicalOr};
    VectorField& f = program.field;
    WriteLog(program, "Fehlerhafte Vektoren suchen... ");
    if (s.enabledCount() == 0) return;
    CompareVector cmp;
    if (s.needsCompareVector() && s.compareVectorType == CompareFieldMean) cmp = FieldMean(f);
    if (s.needsCompareVector() && s.compareVectorType == CompareUserVector)
        cmp = {UserVectorX, UserVectorY, Magnitude(UserVectorX, UserVectorY), true};
    MarkFaultyVectors(f, s, cmp);
    InvalidateMarkedVectors(f);
    WriteLog(program, std::string("fertig") + CrLf);
}

} // namespace marovane
