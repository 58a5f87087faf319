#include "fields/operations/FaultVectors.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/RunError.h"
#include "fields/median/LocalMedians.h"
#include "fields/median/SmallWindowMedians.h"
#include "fields/operations/DirectionLimit.h"
#include "fields/operations/LocalMeans.h"

#include <algorithm>
#include <cmath>
#include <string>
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

bool DirectionDeviationHolds(double x, double y, double vectorMagnitude, const CompareVector& cmp,
                             const DirectionLimit& limit) {
    double compareMagnitude = Magnitude(cmp.x, cmp.y);
    if (!(compareMagnitude > 0) || !(vectorMagnitude > 0) || !cmp.available) return true;
    double c = (cmp.y * y + cmp.x * x) / vectorMagnitude / compareMagnitude;
    if (!(std::fabs(c) <= 1)) return true; // rounding beyond the cosine's range
    return limit.exceeded(c);
}

// The criteria of one search. Each is a pure test, so OR is settled by the first that holds and
// AND by the first that fails.
struct Criteria {
    explicit Criteria(const FaultSearch& s) : s(s), direction(s.dirDeviation) {}

    bool faulty(double x, double y, double magnitude, const CompareVector& cmp) const {
        const bool settles = s.logicalOr;
        if (s.chkAbsDeviation && MagnitudeDeviationHolds(magnitude, cmp, s.absDeviation) == settles)
            return settles;
        if (s.chkDirDeviation &&
            DirectionDeviationHolds(x, y, magnitude, cmp, direction) == settles)
            return settles;
        if (s.chkAbsInterval &&
            IntervalHolds(magnitude, s.absIntOut, s.absIntMin, s.absIntMax) == settles)
            return settles;
        if (s.chkXComp && IntervalHolds(x, s.xCompIntOut, s.xCompIntMin, s.xCompIntMax) == settles)
            return settles;
        if (s.chkYComp && IntervalHolds(y, s.yCompIntOut, s.yCompIntMin, s.yCompIntMax) == settles)
            return settles;
        return !settles;
    }

    const FaultSearch& s;
    DirectionLimit direction;
};

// Every point's test depends only on the field as the search found it, since a mark keeps its
// vector valid for the points after it: the points may go in any order. Here they go row by row
// in memory order, the medians of a row first and then its tests.
void MarkBySmallWindowMedians(VectorField& f, const FaultSearch& s, const Criteria& criteria) {
    SmallWindowMedians windows(f, s.windowX, s.windowY);
    std::vector<CompareVector> row(static_cast<std::size_t>(std::max(0, f.ColumnCount)));
    std::int32_t* status = f.VecStatus.data();
    const double *x = f.CompX.data(), *y = f.CompY.data();
    for (int j = 1; j <= f.RowCount; ++j) {
        windows.row(j, row.data());
        const std::size_t first = GridIndex(f, 1, j);
        for (int i = 1; i <= f.ColumnCount; ++i) {
            const std::size_t point = first + static_cast<std::size_t>(i - 1);
            if (status[point] >= 1 &&
                criteria.faulty(x[point], y[point], windows.magnitude(i, j), row[i - 1]))
                status[point] = StatusFaultMark;
        }
    }
}

// Tests the valid vectors of column i, each against compare(j), and marks the faulty ones.
template <class Compare>
void MarkColumn(VectorField& f, int i, const Criteria& criteria, Compare compare) {
    for (int j = 1; j <= f.RowCount; ++j) {
        if (f.VecStatus(i, j) < 1) continue;
        double x = f.CompX(i, j), y = f.CompY(i, j);
        if (criteria.faulty(x, y, Magnitude(x, y), compare(j))) f.VecStatus(i, j) = StatusFaultMark;
    }
}

// The local means found column by column, each column's tests right after its means: a mark keeps
// its vector valid, so the columns still to come add what they would have added before.
void MarkByLocalMeanColumns(VectorField& f, const FaultSearch& s, const Criteria& criteria) {
    LocalMeanColumns means(f, s.windowX, s.windowY);
    std::vector<CompareVector> column(static_cast<std::size_t>(std::max(0, f.RowCount)));
    for (int i = 1; i <= f.ColumnCount; ++i) {
        means.column(i, column.data());
        MarkColumn(f, i, criteria, [&](int j) -> const CompareVector& { return column[j - 1]; });
    }
}

// Marks every faulty vector with StatusFaultMark. Local means shared out over threads and large
// windows' medians are found for all points first.
void MarkFaultyVectors(VectorField& f, const FaultSearch& s, const CompareVector& cmp) {
    const Criteria criteria(s);
    bool needed = s.needsCompareVector();
    std::vector<CompareVector> local; // by grid index
    if (needed && s.compareVectorType == CompareLocalMean) {
        unsigned threads = PlanLocalMeans(f, s.windowX, s.windowY);
        if (threads == 1) return MarkByLocalMeanColumns(f, s, criteria);
        local = LocalMeans(f, s.windowX, s.windowY, threads);
    }
    if (needed && s.compareVectorType == CompareLocalMedian) {
        MedianPlan plan = PlanLocalMedians(f, s.windowX, s.windowY);
        if (!plan.sliding) return MarkBySmallWindowMedians(f, s, criteria);
        local = LocalMedians(f, s.windowX, s.windowY, plan);
    }
    for (int i = 1; i <= f.ColumnCount; ++i)
        MarkColumn(f, i, criteria, [&](int j) -> const CompareVector& {
            return local.empty() ? cmp : local[GridIndex(f, i, j)];
        });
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
