// The interpolation beside the straightforward pass-by-pass one (the oracle of the tests), whose
// cost is grid size x passes: a 400 x 400 field with 20 % random dropouts and a round hole, and
// fields of 1025 x 1025 and 2049 x 2049 grown from one valid vector in the middle.
// The reference on 2049 x 2049 runs once and takes minutes; leave it out with
//   --benchmark_filter=-Reference/OneVector/2049
#include "fields/Program.h"
#include "fields/operations/Interpolation.h"
#include "tests/InterpolationReference.h"
#include "ui/ScriptedUi.h"

#include <benchmark/benchmark.h>
#include <random>

namespace marovane {
namespace {

void DimField(VectorField& f, int columns, int rows) {
    f.DimArrays(columns, rows);
    f.ColumnCount = columns;
    f.RowCount = rows;
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i;
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = j;
}

const VectorField& HoleField() {
    static const VectorField field = [] {
        constexpr int Size = 400, Middle = 200, Radius = 60;
        VectorField f;
        DimField(f, Size, Size);
        std::mt19937 random(2024);
        std::uniform_real_distribution<double> component(-1, 1);
        std::uniform_int_distribution<int> dropout(0, 4);
        for (int j = 1; j <= Size; ++j)
            for (int i = 1; i <= Size; ++i) {
                f.CompX(i, j) = component(random);
                f.CompY(i, j) = component(random);
                bool hole =
                    (i - Middle) * (i - Middle) + (j - Middle) * (j - Middle) <= Radius * Radius;
                bool gap = dropout(random) == 0 || hole;
                f.VecStatus(i, j) = gap ? StatusInvalid : StatusValid;
                if (!gap) ++f.ValidVectorCount;
            }
        return f;
    }();
    return field;
}

VectorField OneVectorField(int size) {
    VectorField f;
    DimField(f, size, size);
    const int middle = size / 2 + 1;
    f.CompX(middle, middle) = 0.5;
    f.CompY(middle, middle) = -0.25;
    f.VecStatus(middle, middle) = StatusValid;
    f.ValidVectorCount = 1;
    return f;
}

template <void (*Interpolate)(Program&)>
void Run(benchmark::State& state, const VectorField& field) {
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = "/nonexistent-log-folder/"; // the log file cannot be written: no I/O
    for (auto _ : state) {
        state.PauseTiming();
        program.field = field;
        program.log.clear();
        state.ResumeTiming();
        Interpolate(program);
        benchmark::DoNotOptimize(program.field.ValidVectorCount);
    }
}

template <void (*Interpolate)(Program&)> void Hole(benchmark::State& state) {
    Run<Interpolate>(state, HoleField());
}

template <void (*Interpolate)(Program&)> void OneVector(benchmark::State& state) {
    Run<Interpolate>(state, OneVectorField(static_cast<int>(state.range(0))));
}

constexpr auto Scaling = InterpolateInvalidVectors;
constexpr auto Reference = test::ReferenceInterpolateInvalidVectors;

BENCHMARK(Hole<Scaling>)->Name("Interpolation/Hole/400")->Unit(benchmark::kMillisecond);
BENCHMARK(Hole<Reference>)->Name("Reference/Hole/400")->Unit(benchmark::kMillisecond);
BENCHMARK(OneVector<Scaling>)
    ->Name("Interpolation/OneVector")
    ->Arg(1025)
    ->Arg(2049)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OneVector<Reference>)
    ->Name("Reference/OneVector")
    ->Arg(1025)
    ->Arg(2049)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace marovane
