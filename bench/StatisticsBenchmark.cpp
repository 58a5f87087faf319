// The statistics on a large collection (1,000 entries of 200 x 200, about 645 MB), beside one
// sequential read of the same file: the mean should stay within twice the read.
#include "fields/FileIo.h"
#include "fields/Program.h"
#include "statistics/Collection.h"
#include "statistics/Dissipation.h"
#include "statistics/StatisticsFrame.h"
#include "ui/ScriptedUi.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace marovane {
namespace {

constexpr int Columns = 200, Rows = 200, Entries = 1000;

void WriteLargeCollection(const std::string& path) {
    OutputFile file(path);
    CollectionHeader header;
    header.entryCount = Entries;
    header.columns = Columns;
    header.rows = Rows;
    header.lastX = header.lastY = 199;
    WriteCollectionHeader(file, header);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> components(2 * Columns * Rows);
    ValidMask mask(Columns, Rows);
    for (int j = 1; j <= Rows; ++j)
        for (int i = 1; i <= Columns; ++i)
            if ((i * 7 + j * 3) % 10) mask.set(i, j);
    std::string name(SourceNameLength, ' ');
    for (int k = 0; k < Entries; ++k) {
        for (double& c : components)
            c = value(random);
        file.writeChars(name);
        file.writeBlock(components.data(), components.size());
        file.write(mask.data(), mask.size());
    }
    file.close();
}

// The collection is written once per process, in a folder removed at exit.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        WriteLargeCollection(pattern + "/Gross.col");
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return pattern;
    }();
    return folder;
}

void SequentialRead(benchmark::State& state) {
    std::string path = Folder() + "/Gross.col";
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        InputFile in(path);
        while (!in.atEnd())
            in.read(block.data(), std::min<std::uint64_t>(block.size(), in.remaining()));
    }
}

template <class Compute> void Statistic(benchmark::State& state, Compute compute) {
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = Folder() + "/";
    for (auto _ : state)
        compute(program, Folder() + "/Gross.col", Folder() + "/Ergebnis.krd");
    if (!ui.boxes.empty()) state.SkipWithError(ui.boxes.front().text.c_str());
}

void Mean(benchmark::State& state) {
    Statistic(state,
              [](Program& p, const std::string& c, const std::string& r) { CalcAverage(p, c, r); });
}

void Dissipation(benchmark::State& state) {
    Statistic(state, [](Program& p, const std::string& c, const std::string& r) {
        CalcDissipation(p, c, 15e-6, r);
    });
}

BENCHMARK(SequentialRead)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
BENCHMARK(Mean)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
BENCHMARK(Dissipation)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace marovane
