#include "fields/Program.h"
#include "statistics/StatisticsFrame.h"

#include <cmath>

namespace marovane {

void CalcAverage(Program& program, const std::string& collectionPath,
                 const std::string& resultPath) {
    StatisticsSteps steps;
    steps.final = [](VectorField& f) {
        double* x = f.CompX.data();
        double* y = f.CompY.data();
        std::int32_t* n = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            if (n[b] < 1) {
                n[b] = StatusInvalid;
                continue;
            }
            x[b] /= n[b];
            y[b] /= n[b];
            n[b] = StatusValid;
        }
    };
    RunStatistics(program, collectionPath, resultPath, steps);
}

void CalcStdDeviation(Program& program, const std::string& collectionPath,
                      const std::string& resultPath) {
    StatisticsSteps steps;
    steps.twoPass = true;
    steps.middle = SquaredSumMiddleStep;
    steps.secondPass = AddSquaresPass;
    steps.final = [](VectorField& f) {
        double* x = f.CompX.data();
        double* y = f.CompY.data();
        std::int32_t* n = f.VecStatus.data();
        for (std::size_t b = 0; b < f.VecStatus.count(); ++b) {
            if (n[b] < 2) {
                n[b] = StatusInvalid;
                continue;
            }
            x[b] = std::sqrt(ClampedVariance(x[b] / (n[b] - 1)));
            y[b] = std::sqrt(ClampedVariance(y[b] / (n[b] - 1)));
            n[b] = StatusValid;
        }
    };
    RunStatistics(program, collectionPath, resultPath, steps);
}

} // namespace marovane
