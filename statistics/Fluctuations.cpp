/*
 * Computes variances, the covariance, and turbulence intensity with production, each as a set of
 * steps handed to RunStatistics. The first pass leaves sums and counts in the current field; a
 * middle step turns them into means or correction terms, and the second pass accumulates products
 * on top. The first two computations add raw products and correct for the mean separately, while
 * CalcTu subtracts the mean from every entry and therefore keeps a MeanVelocity alive across its
 * steps.
 */
#include "statistics/Fluctuations.h"

#include "fields/Program.h"
#include "statistics/EntrySums.h"
#include "statistics/StatisticsFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marovane {

void CalcAvgUsAndVs(Program& program, const std::string& collectionPath,
                    const std::string& resultPath) {
    StatisticsSteps steps = SquaredSumSteps();
    // For u = 1 and 3 the middle step leaves -(4 * 4) / 2 = -8, the second pass adds 1 + 9, and 2
    // / 2 gives the variance 1.
    steps.final = PerPointFinal(
        2, [](double squares, std::int32_t n) { return ClampedVariance(squares / n); });
    RunStatistics(program, collectionPath, resultPath, steps);
}

// Uses <u'v'> = <u v> - <u><v>, so the second pass needs no means. Between the passes CompX holds
// the product of the means and CompY becomes the running sum.
void CalcAvgUsTimesVs(Program& program, const std::string& collectionPath,
                      const std::string& resultPath) {
    StatisticsSteps steps;
    steps.twoPass = true;
    steps.middle = [](VectorField& f) { // CompX: product of the means; CompY: sum of u v
        double* x = f.CompX.data();
        double* y = f.CompY.data();
        const std::int32_t* n = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            if (n[b] < 2) continue;
            // With u = 1, 3 and v = 2, 6 the sums are 4 and 8, so this stores 4 / 2 * 8 / 2 = 8.
            // The sum in CompY must be used before the next line clears it.
            x[b] = (x[b] / n[b]) * y[b] / n[b];
            y[b] = 0;
        }
    };
    steps.secondPass = [](Program& p, const ValidMask& mask) {
        AddProducts(p.field.CompY.data(), p.buffer.BufferCompX.data(), p.buffer.BufferCompY.data(),
                    mask, p.field.CompY.count());
    };
    steps.final = [](VectorField& f) {
        double* x = f.CompX.data();
        double* y = f.CompY.data();
        std::int32_t* n = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            // Continuing the example, the products add up to 2 + 18 = 20, and 20 / 2 - 8 gives a
            // covariance of 2.
            if (n[b] >= 2) x[b] = y[b] / n[b] - x[b];
            y[b] = 0;
            n[b] = n[b] >= 2 ? StatusValid : StatusInvalid;
        }
    };
    RunStatistics(program, collectionPath, resultPath, steps);
}

namespace {

// Tu = sqrt(sum(u'^2 + v'^2) / 2n) / |(U, V)| and production = <u'v'> dU/dy at point (i, j).
// `counts` are the valid entries per point, kept apart because the statuses of the rows
// already done are results, not counts, by the time a neighbour row is tested.
void TuAtPoint(VectorField& f, const MeanVelocity& mean, const Grid<std::int32_t>& counts, int i,
               int j) {
    int n = counts(i, j);
    // Invalid until the last line is reached, so each early return leaves the point without a
    // result.
    f.VecStatus(i, j) = StatusInvalid;
    if (n < 2) return;
    double speed =
        std::sqrt(mean.MeanU(i, j) * mean.MeanU(i, j) + mean.MeanV(i, j) * mean.MeanV(i, j));
    if (speed == 0) return; // no intensity relative to a mean at rest
    f.CompX(i, j) = std::sqrt(f.CompX(i, j) / 2 / n) / speed;
    f.CompY(i, j) = f.CompY(i, j) / n;
    int jm = std::max(j - 1, 1);
    // A missing neighbour row turns the central difference into a one-sided one; if both are
    // missing, jm and jp meet at j and there is no gradient.
    if (counts(i, jm) < 2) jm = j;
    int jp = std::min(j + 1, f.RowCount);
    if (counts(i, jp) < 2) jp = j;
    double dy = f.PosY(jp) - f.PosY(jm);
    if (jp == jm || dy == 0) return;
    f.CompY(i, j) = (mean.MeanU(i, jp) - mean.MeanU(i, jm)) * f.CompY(i, j) / dy * 1000;
    f.VecStatus(i, j) = StatusValid;
}

} // namespace

void CalcTu(Program& program, const std::string& collectionPath, const std::string& resultPath) {
    MeanVelocity mean;
    StatisticsSteps steps;
    steps.twoPass = true;
    steps.middle = [&](VectorField& f) {
        // The means must be taken before the sums are redimensioned. VecStatus is left alone
        // because `final` still needs the counts.
        mean.takeFrom(f);
        f.CompX.dim(f.ColumnCount, f.RowCount);
        f.CompY.dim(f.ColumnCount, f.RowCount);
    };
    steps.secondPass = [&](Program& p, const ValidMask& mask) {
        AddFluctuationMoments(p.field.CompX.data(), p.field.CompY.data(),
                              p.buffer.BufferCompX.data(), p.buffer.BufferCompY.data(),
                              mean.MeanU.data(), mean.MeanV.data(), mask, p.field.CompX.count());
    };
    steps.final = [&](VectorField& f) {
        Grid<std::int32_t> counts = f.VecStatus;
        for (int i = 1; i <= f.ColumnCount; ++i)
            for (int j = 1; j <= f.RowCount; ++j)
                TuAtPoint(f, mean, counts, i, j);
    };
    RunStatistics(program, collectionPath, resultPath, steps);
}

} // namespace marovane
