// Collection files through all six statistics of the "Statistik" menu. Each either refuses the
// file with one message box and no result, or saves a result field that loads again; the main
// window is restored and the collection is never changed.
#include "fields/files/FieldLoader.h"
#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <filesystem>

using namespace marovane;
using namespace marovane::fuzz;

namespace {

using Computation = void (*)(Program&, const std::string&, const std::string&);

// Fixes the extra numeric argument of CalcDissipation so that it fits the Computation signature
// and can run in the same loop as the others.
void Dissipation(Program& program, const std::string& collection, const std::string& result) {
    CalcDissipation(program, collection, 15e-6, result);
}

void Check(Computation compute, const std::string& input, const std::string& bytes) {
    std::string result = ScratchFolder() + "/result.krd";
    // All six computations share this path. A result left by the previous one would otherwise look
    // like output of a refused collection.
    std::remove(result.c_str());
    FreshProgram fresh;
    compute(fresh.program, input, result);
    const ui::ScriptedUi& ui = fresh.ui;
    Expect(ui.statistics.startButtonsVisible && !ui.statistics.barVisible && ui.busyDepth == 0,
           "the main window is restored", fresh.log());
    // Compared before the branch on boxes, so it holds for refused and accepted collections alike.
    Expect(ReadFile(input) == bytes, "a statistics computation never changes the collection");
    if (!ui.boxes.empty()) {
        Expect(ui.boxes.size() == 1 && ui.boxes[0].title == "Marovane - Fehler",
               "a refused collection is reported in one box", ui.boxes[0].text);
        Expect(!std::filesystem::exists(result), "a refused collection gives no result");
        return;
    }
    Expect(EndsWith(fresh.log(), "fertig\r\n"), "the result is saved", fresh.log());
    // The result is read into a second program, so the checks below see what the file holds and
    // not what the computation left in memory.
    FreshProgram reader;
    LoadVectorField(reader.program, result);
    CheckFieldLoad(reader);
    Expect(!reader.program.run.AbortFile, "the result field loads", reader.log());
    const VectorField& f = reader.program.field;
    int valid = 0;
    for (std::size_t k = 0; k < f.VecStatus.count(); ++k) {
        std::int32_t status = f.VecStatus.data()[k];
        Expect(status == 0 || status == 1, "a result status is 0 or 1");
        // Summing works as counting only because each status was just checked to be 0 or 1:
        // statuses 1, 0, 1 give 2 valid points.
        valid += status;
    }
    Expect(valid == f.ValidVectorCount, "the result counts its valid points");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.col", data, size);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The input is written once for all six. The byte comparison in Check after each computation
    // ensures that the next one starts from the same file.
    for (Computation compute :
         {Computation(CalcAverage), Computation(CalcStdDeviation), Computation(CalcAvgUsAndVs),
          Computation(CalcAvgUsTimesVs), Computation(CalcTu), Computation(Dissipation)})
        Check(compute, input, bytes);
    return 0;
}
