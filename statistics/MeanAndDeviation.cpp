/*
 * Provides the per-point mean and sample standard deviation by giving RunStatistics a formula for
 * the final step.
 */
#include "fields/Program.h"
#include "statistics/StatisticsFrame.h"

#include <cmath>

namespace marovane {

void CalcAverage(Program& program, const std::string& collectionPath,
                 const std::string& resultPath) {
    StatisticsSteps steps;
    steps.final = PerPointFinal(1, [](double sum, std::int32_t n) { return sum / n; });
    RunStatistics(program, collectionPath, resultPath, steps);
}

void CalcStdDeviation(Program& program, const std::string& collectionPath,
                      const std::string& resultPath) {
    StatisticsSteps steps = SquaredSumSteps();
    steps.final = PerPointFinal(2, [](double squares, std::int32_t n) {
        // For values 1 and 3 the accumulated sum is -8 + 1 + 9 = 2, so the result is sqrt(2 / 1).
        // The minimum count of 2 keeps the divisor above 0.
        return std::sqrt(ClampedVariance(squares / (n - 1)));
    });
    RunStatistics(program, collectionPath, resultPath, steps);
}

} // namespace marovane
