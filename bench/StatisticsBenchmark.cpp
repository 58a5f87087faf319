// The statistics on a large collection (1,000 entries of 200 x 200, about 645 MB), each beside one
// plain sequential read of the same file timed in the same iteration, so that the ratio holds on a
// busy machine: the mean should stay within 1.5 times the read, the standard deviation (two
// passes) within 3 times. The page cache is warm for both.
#include "fields/Program.h"
#include "fields/system/FileIo.h"
#include "statistics/Collection.h"
#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"
#include "ui/ScriptedUi.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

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

// Reads the whole file as cat does: plain reads of 128 KiB into a page-aligned buffer. (A buffer
// that starts a few bytes past a page boundary, as a large std::vector's does, slows the kernel's
// copy markedly and would flatter every ratio.)
void ReadWholeFile(const std::string& path) {
    constexpr std::size_t BlockSize = 128 << 10;
    static const std::unique_ptr<char, decltype(&std::free)> block(
        static_cast<char*>(std::aligned_alloc(4096, BlockSize)), &std::free);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    while (::read(fd, block.get(), BlockSize) > 0) {
    }
    ::close(fd);
}

// The collection is written once per process and read once, so that every timed read finds it in
// the page cache. Its folder goes with the process: the folder object's destructor removes it
// (a handler registered with atexit inside the initialisation would run after the path is gone).
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        WriteLargeCollection(path_ + "/Gross.col");
        ReadWholeFile(path_ + "/Gross.col");
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& Folder() {
    static const BenchFolder folder;
    return folder.path();
}

std::string CollectionPath() {
    return Folder() + "/Gross.col";
}

template <class Work> double Seconds(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SequentialRead(benchmark::State& state) {
    std::string path = CollectionPath();
    for (auto _ : state)
        ReadWholeFile(path);
}

using Computation = void (*)(Program&, const std::string&, const std::string&);

// Times the statistic; "read" is the plain read of the same iteration and "x_read" the ratio of
// the statistic's total time to the reads' total.
void Statistic(benchmark::State& state, Computation compute) {
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = Folder() + "/";
    const std::string path = CollectionPath(), result = Folder() + "/Ergebnis.krd";
    double reads = 0, statistics = 0;
    for (auto _ : state) {
        reads += Seconds([&] { ReadWholeFile(path); });
        double seconds = Seconds([&] { compute(program, path, result); });
        statistics += seconds;
        state.SetIterationTime(seconds);
    }
    if (!ui.boxes.empty()) state.SkipWithError(ui.boxes.front().text.c_str());
    state.counters["read"] = reads / double(state.iterations());
    state.counters["x_read"] = statistics / reads;
}

void Dissipation(Program& program, const std::string& collection, const std::string& result) {
    CalcDissipation(program, collection, 15e-6, result);
}

BENCHMARK(SequentialRead)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(Statistic, Mean, CalcAverage)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(Statistic, StdDeviation, CalcStdDeviation)
    ->Unit(benchmark::kSecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(Statistic, UsAndVs, CalcAvgUsAndVs)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseManualTime();
BENCHMARK_CAPTURE(Statistic, UsTimesVs, CalcAvgUsTimesVs)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseManualTime();
BENCHMARK_CAPTURE(Statistic, Tu, CalcTu)->Unit(benchmark::kSecond)->Iterations(2)->UseManualTime();
BENCHMARK_CAPTURE(Statistic, Dissipation, Dissipation)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace
} // namespace marovane
