// A macro run in-process: "median 3 x 3 fault search, interpolation, 3 x 3 Gauss filter, save as
// KRD" over 200 loads of the measured soap-film fields, with the arguments the dispatch passes.
#include "fields/Program.h"
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "fields/operations/FaultVectors.h"
#include "fields/operations/Filters.h"
#include "fields/operations/Interpolation.h"
#include "ui/ScriptedUi.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace marovane {
namespace {

constexpr int FieldCount = 200;

// A temporary result folder, removed with its files at the end.
class ResultFolder {
  public:
    ResultFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovane-macro-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~ResultFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

using Clock = std::chrono::steady_clock;

// Runs `step` and adds its duration in seconds to `total`.
template <class Step> void Timed(double& total, Step step) {
    Clock::time_point start = Clock::now();
    step();
    total += std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_MacroOverMeasuredFields(benchmark::State& state) {
    const std::string source = std::string(MAROVANE_REAL_DATA) + "/krd/soapfilm/";
    for (int k = 1; k <= 5; ++k) {
        std::string path = source + "Run00000" + std::to_string(k) + ".krd";
        if (!std::filesystem::exists(path)) {
            state.SkipWithError(("missing measured field: " + path).c_str());
            return;
        }
    }
    ResultFolder results;
    if (results.path().empty()) {
        state.SkipWithError("no temporary folder for the results");
        return;
    }
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = results.path(); // Log.txt lands beside the results, as in a run
    double load = 0, search = 0, interpolation = 0, gauss = 0, save = 0;
    for (auto _ : state) {
        for (int n = 0; n < FieldCount; ++n) {
            std::string name = "Run00000" + std::to_string(n % 5 + 1);
            program.log.clear();
            program.run.AbortFile = false;
            Timed(load, [&] { LoadVectorField(program, source + name + ".krd"); });
            if (program.run.AbortFile) {
                state.SkipWithError(("could not load " + source + name + ".krd").c_str());
                return;
            }
            // 30001 with CompareVectorType 3, CboMedianX = CboMedianY = 1 (3 x 3)
            Timed(search, [&] {
                FindFaultVectors(program, true, 50, false, true, 0, 0, true, 30, false, true, 0, 0,
                                 false, true, 0, 0, CompareLocalMedian, 1, 1, 0, 0, true);
            });
            Timed(interpolation, [&] { InterpolateInvalidVectors(program); }); // 40001
            Timed(gauss, [&] { GaussFilter3x3(program); });                    // 40103
            Timed(save, [&] { SaveVectorField(program, results.path() + name + "_m.krd"); });
        }
    }
    auto perRun = [&](double seconds) {
        return benchmark::Counter(seconds / static_cast<double>(state.iterations()));
    };
    state.counters["load_s"] = perRun(load);
    state.counters["search_s"] = perRun(search);
    state.counters["interpolation_s"] = perRun(interpolation);
    state.counters["gauss_s"] = perRun(gauss);
    state.counters["save_s"] = perRun(save);
    // The fault search's part of the five steps' time.
    state.counters["search_share"] = search / (load + search + interpolation + gauss + save);
    state.SetItemsProcessed(state.iterations() * FieldCount);
}

BENCHMARK(BM_MacroOverMeasuredFields)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace marovane
