// The fault-vector search with the median compare vector on a 200 x 200 field: the median costs
// O(c log c) for c neighbours, so even a 41 x 41 window stays usable.
#include "fields/FaultVectors.h"
#include "fields/Program.h"
#include "ui/ScriptedUi.h"

#include <benchmark/benchmark.h>
#include <random>

namespace marovane {
namespace {

// A noisy swirl with a few outliers and many equal magnitudes (components on a coarse grid).
void FillNoisyField(VectorField& f, int columns, int rows) {
    f.DimArrays(columns, rows);
    f.ColumnCount = columns;
    f.RowCount = rows;
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> noise(-2, 2), outlier(0, 99);
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i;
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = j;
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            double scale = outlier(random) == 0 ? 10 : 1;
            f.CompX(i, j) = (j - rows / 2) / 10 * scale + 0.25 * noise(random);
            f.CompY(i, j) = (columns / 2 - i) / 10 * scale + 0.25 * noise(random);
            f.VecStatus(i, j) = StatusValid;
        }
    }
    f.ValidVectorCount = columns * rows;
}

void BM_MedianFaultSearch(benchmark::State& state) {
    const auto half = static_cast<std::int32_t>(state.range(0));
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = "/nonexistent-log-folder/"; // the log file cannot be written: no I/O
    for (auto _ : state) {
        state.PauseTiming();
        FillNoisyField(program.field, 200, 200);
        program.log.clear();
        state.ResumeTiming();
        FindFaultVectors(program, true, 50, false, true, 0, 0, true, 30, false, true, 0, 0, false,
                         true, 0, 0, CompareLocalMedian, half, half, 0, 0, true);
        benchmark::DoNotOptimize(program.field.ValidVectorCount);
    }
}

// Half-widths 1 and 20: windows of 3 x 3 and 41 x 41 points.
BENCHMARK(BM_MedianFaultSearch)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace marovane
