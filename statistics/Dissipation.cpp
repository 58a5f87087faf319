#include "statistics/Dissipation.h"

#include "fields/Program.h"
#include "statistics/StatisticsFrame.h"

#include <algorithm>

namespace marovane {

namespace {

inline constexpr const char* DissipationComment =
    "Energiedissipationsrate erzeugt aus der Kollektion: ";

// Replaces the entry in the buffer by its fluctuations; BufferStatus marks where they exist.
void FluctuationField(BufferField& buffer, const MeanVelocity& mean,
                      const Grid<std::int32_t>& counts, const ValidMask& mask) {
    double* u = buffer.BufferCompX.data();
    double* v = buffer.BufferCompY.data();
    std::int32_t* status = buffer.BufferStatus.data();
    for (std::size_t b = 0; b < buffer.BufferStatus.count(); ++b) {
        status[b] = mask.isSet(static_cast<std::int64_t>(b)) && counts.data()[b] >= 2;
        if (!status[b]) continue;
        u[b] -= mean.MeanU.data()[b];
        v[b] -= mean.MeanV.data()[b];
    }
}

// The neighbours of `k` on one axis: each falls back to `k` itself at the edge or where the
// neighbour has no fluctuation.
template <class Valid> std::pair<int, int> Neighbours(int k, int last, Valid valid) {
    int low = std::max(k - 1, 1);
    if (!valid(low)) low = k;
    int high = std::min(k + 1, last);
    if (!valid(high)) high = k;
    return {low, high};
}

// Adds the gradient term of point (i, j) for this entry, when it can be formed there.
void AddGradientTerm(VectorField& f, const BufferField& buffer, int i, int j) {
    const auto& status = buffer.BufferStatus;
    auto [im, ip] = Neighbours(i, f.ColumnCount, [&](int c) { return status(c, j) >= 1; });
    auto [jm, jp] = Neighbours(j, f.RowCount, [&](int r) { return status(i, r) >= 1; });
    if (im == ip || jm == jp) return;
    if (status(i, j) < 1 && (im == i || ip == i || jm == j || jp == j)) return;
    double dx = f.PosX(ip) - f.PosX(im);
    double dy = f.PosY(jp) - f.PosY(jm);
    if (dx == 0 || dy == 0) return; // coinciding coordinates give no gradient
    const auto& u = buffer.BufferCompX;
    const auto& v = buffer.BufferCompY;
    double a = (u(ip, j) - u(im, j)) / dx * 1000;
    double b = (u(i, jp) - u(i, jm)) / dy * 1000;
    double c = (v(i, jp) - v(i, jm)) / dy * 1000;
    f.CompX(i, j) = ((b * b + a * a) + c * a) + f.CompX(i, j);
    f.VecStatus(i, j) += 1;
}

} // namespace

void CalcDissipation(Program& program, const std::string& collectionPath, double viscosity,
                     const std::string& resultPath) {
    MeanVelocity mean;
    Grid<std::int32_t> counts;
    StatisticsSteps steps;
    steps.twoPass = true;
    steps.commentStart = DissipationComment;
    steps.middle = [&](VectorField& f) {
        mean.takeFrom(f);
        counts = f.VecStatus;
        f.CompX.dim(f.ColumnCount, f.RowCount);
        f.CompY.dim(f.ColumnCount, f.RowCount);
        f.VecStatus.dim(f.ColumnCount, f.RowCount); // from now on the gradient count m
    };
    steps.secondPass = [&](Program& p, const ValidMask& mask) {
        FluctuationField(p.buffer, mean, counts, mask);
        for (int j = 1; j <= p.field.RowCount; ++j)
            for (int i = 1; i <= p.field.ColumnCount; ++i)
                AddGradientTerm(p.field, p.buffer, i, j);
    };
    steps.final = [viscosity](VectorField& f) {
        double* x = f.CompX.data();
        std::int32_t* m = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            if (m[b] >= 1) x[b] = x[b] / m[b] * 15 * viscosity;
            m[b] = m[b] >= 1 ? StatusValid : StatusInvalid;
        }
    };
    RunStatistics(program, collectionPath, resultPath, steps);
}

} // namespace marovane
