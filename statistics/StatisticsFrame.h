#pragma once
// The frame that all six statistics share: read a collection entry by entry into the buffer
// field, accumulate per grid point in the current field, fill the result header and save the
// current field as a KRD file. Failures are reported in message boxes.
#include "fields/Arrays.h"
#include "statistics/Collection.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace marovane {

struct Program;
struct VectorField;

inline constexpr const char* MeanValueComment = "Mittelwerte erzeugt aus der Kollektion: ";

// The steps a computation adds to the frame. Pass 1 is the frame's: for every entry, CompX and
// CompY sum the components and VecStatus counts the entries whose mask bit is set.
struct StatisticsSteps {
    // A two-pass computation runs `middle`, then reads every entry again and calls
    // `secondPass` with it (components in the buffer field, validity in the mask).
    bool twoPass = false;
    std::function<void(VectorField&)> middle;
    std::function<void(Program&, const ValidMask&)> secondPass;
    // Turns every count in VecStatus into StatusValid (a result) or StatusInvalid.
    std::function<void(VectorField&)> final;
    std::string commentStart = MeanValueComment;
};

void RunStatistics(Program& program, const std::string& collectionPath,
                   const std::string& resultPath, const StatisticsSteps& steps);

// Mean of the valid entries per point.
void CalcAverage(Program& program, const std::string& collectionPath,
                 const std::string& resultPath);
// Sample standard deviation (divisor n - 1) per point; needs two valid entries.
void CalcStdDeviation(Program& program, const std::string& collectionPath,
                      const std::string& resultPath);

// Shared second-moment steps: CompX := -(CompX^2)/n and CompY likewise where n >= 2; then
// every valid point of an entry adds u^2 and v^2.
void SquaredSumMiddleStep(VectorField& field);
void AddSquaresPass(Program& program, const ValidMask& mask);
// A two-pass computation with the two steps above; its `final` is the caller's.
StatisticsSteps SquaredSumSteps();

// A final step for results that depend on nothing but a point's own sums and count: a point
// with fewer than `minCount` valid entries gets no result, any other gets `result(sum, n)` in
// both components.
using PointResult = double (*)(double sum, std::int32_t n);
std::function<void(VectorField&)> PerPointFinal(std::int32_t minCount, PointResult result);

// The mean components of the points with at least two valid entries, 0 elsewhere, from the sums
// and counts of pass 1.
struct MeanVelocity {
    Grid<double> MeanU, MeanV;
    void takeFrom(const VectorField& field);
};

// A variance that rounding left slightly below zero is zero.
inline double ClampedVariance(double value) {
    return value < 0 ? 0 : value;
}

} // namespace marovane
