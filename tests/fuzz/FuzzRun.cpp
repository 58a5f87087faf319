// Macros through the run: the input is a macro file, loaded as the "Datei" menu loads it and
// started as "&Start" starts it (the checks, then the run loop) over two small fields in a work
// folder of its own, which also holds a reference field for the buffer and is emptied after every
// input. Beyond "no crash", after every command the field's and the buffer's arrays lie on their
// grids, no mark of the fault search or the interpolation remains, ValidVectorCount stays in step
// with the statuses when the load left it so, and no failure escapes an operation to the run loop.
#include "fields/Additional.h"
#include "fields/files/KrdFile.h"
#include "macro/MacroFile.h"
#include "macro/StartRun.h"
#include "tests/SyntheticField.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

using namespace marovane;
using namespace marovane::fuzz;

namespace {

constexpr const char* LoadLabel = "Laden der Orginaldatei";
// Longer macros only repeat what these do; this many of the slowest commands (5 x 5 Gauss filters,
// exports) over both fields stay well inside the second an input may take.
constexpr int MaxCommands = 64;
// The run loop's report of a failure that escaped an operation. Texts of the macro reach the log
// inside other pieces (paths in titles), so only a piece that begins with it counts.
constexpr std::string_view EscapedFailure =
    "!!! FEHLER !!!\r\n    Bei der Bearbeitung ist folgender unerwartete Fehler aufgetreten:";

struct FixtureFile {
    std::string name, bytes;
};

// A KRD file of the program's own writer.
std::string KrdBytes(int columns, int rows, const std::vector<std::string>& statuses,
                     double (*x)(int, int), double (*y)(int, int)) {
    FreshProgram maker;
    VectorField& f = maker.program.field;
    SetLoadDefaults(f);
    test::FillField(
        f, columns, rows,
        [&](int i, int j) {
            return test::PointValue{x(i, j), y(i, j), test::PictureStatus(statuses, i, j)};
        },
        2.5, 2);
    std::string path = ScratchFolder() + "/fixture.krd";
    SaveVectorField(maker.program, path);
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    Expect(!bytes.empty() && !maker.program.run.RunHadProblems, "the fixture field saves",
           maker.log());
    return bytes;
}

// A vortex off the grid's centre, so that the vortex-centre search finds a few maxima and saves
// their Galilean fields; invalid, masked and filtered points among the valid ones.
double VortexX(int i, int j) {
    double dx = i - 4.4, dy = j - 3.3;
    return 1 - dy * std::exp(-(dx * dx + dy * dy) / 4);
}
double VortexY(int i, int j) {
    double dx = i - 4.4, dy = j - 3.3;
    return 0.5 + dx * std::exp(-(dx * dx + dy * dy) / 4);
}
double Tenth(int i, int) {
    return i * 0.1;
}
double MinusTenth(int, int j) {
    return -j * 0.1;
}

const std::vector<FixtureFile>& Fixtures() {
    static const std::vector<FixtureFile> files = {
        {"feld.krd",
         KrdBytes(8, 6, {"1111111-", "1.111211", "11112111", "111-1111", "114111.1", "-1111111"},
                  VortexX, VortexY)},
        // another grid, so that the buffer commands and the collection meet a size mismatch
        {"schmal.krd", KrdBytes(3, 2, {"1.1", "-11"}, Tenth, MinusTenth)},
        {"ref.krd",
         KrdBytes(8, 6, {"11111111", "11111111", "1111-111", "11.11111", "11111111", "11111111"},
                  Tenth, MinusTenth)},
    };
    return files;
}

std::string WithoutWayUp(std::string text) {
    for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at))
        text.replace(at, 2, "__");
    return text;
}

// Every file of the run stays inside the work folder: a file name keeps only its last part
// (the buffer command thus finds "ref.krd" and the run's own results there), a prefix or postfix
// loses its way up. An empty file name stays empty.
void ConfineToWorkFolder(MacroEventList& macro, const std::string& folder) {
    for (int p = 1; p <= macro.count(); ++p) {
        MacroEvent& event = *macro.at(p);
        for (const char* key : {"FileName", "Prefix", "Postfix"}) {
            const MacroValue* stored = event.find(key);
            const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
            if (!text) continue;
            std::string confined = WithoutWayUp(*text);
            if (std::string_view(key) == "FileName" && !confined.empty())
                confined = folder + confined.substr(confined.find_last_of("\\/") + 1);
            event.remove(key);
            event.add(key, confined);
        }
    }
}

// The log view while the run goes on, and what the log window showed once it has ended.
std::string RunLog(const FreshProgram& fresh) {
    return fresh.ui.logWindowShows > 0 ? fresh.ui.shownLog : fresh.log();
}

int CountStatus(const VectorField& f, std::int32_t status) {
    int count = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            count += f.VecStatus(i, j) == status;
    return count;
}

// What the load of the current file left, against which every command of the file is checked.
class FieldWatch {
  public:
    explicit FieldWatch(FreshProgram& fresh) : fresh_(fresh) {}

    // Runs at every pump of the run loop: before a load, and before each command.
    void atPump() {
        if (fresh_.ui.progress.eventLabel == LoadLabel) {
            check(); // the previous file's last command
            watching_ = false;
            awaitingLoad_ = true;
            return;
        }
        if (awaitingLoad_) { // a command pump right after a load: the load succeeded
            awaitingLoad_ = false;
            watching_ = true;
            const VectorField& f = fresh_.program.field;
            countInStep_ = f.ValidVectorCount == test::CountValidStatuses(f);
            marksLoaded_ = CountStatus(f, StatusFaultMark) + CountStatus(f, StatusFillMark) > 0;
        }
        check();
    }

    void check() const {
        if (!watching_) return;
        const Program& p = fresh_.program;
        const VectorField& f = p.field;
        const char* broken = BrokenFieldArrays(f);
        if (!broken) broken = BrokenBufferArrays(p.buffer);
        if (!broken && !marksLoaded_ &&
            CountStatus(f, StatusFaultMark) + CountStatus(f, StatusFillMark) > 0)
            broken = "statuses 5 and 127 never remain after a command";
        if (!broken && countInStep_ && f.ValidVectorCount != test::CountValidStatuses(f))
            broken = "every command keeps ValidVectorCount in step with the statuses";
        if (broken) Fail(broken, RunLog(fresh_));
    }

  private:
    FreshProgram& fresh_;
    bool awaitingLoad_ = false, watching_ = false;
    bool countInStep_ = false, marksLoaded_ = false;
};

// The work folder, filled afresh for every input and removed with everything the run wrote.
class WorkFolder {
  public:
    WorkFolder() : path_(ScratchFolder() + "/run/") {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
        for (const FixtureFile& file : Fixtures())
            WriteInput("run/" + file.name, reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                       file.bytes.size());
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// `boxesBeforeRun`: those of the checks before the run, which answer every question with Ignore.
void CheckEndOfRun(const FreshProgram& fresh, std::size_t boxesBeforeRun) {
    const ui::ScriptedUi& ui = fresh.ui;
    const std::string& log = ui.shownLog;
    Expect(ui.boxes.size() == boxesBeforeRun, "a run in a roomy folder shows no box", log);
    Expect(!ui.progress.open && ui.mainWindowVisible && ui.logWindowShows == 1,
           "the run ends with the log window and the main window", log);
    bool ended = false; // the scripted clock stands still, so no duration line follows
    for (const char* message :
         {"Makro-Ausführung erfolgreich beendet", "Makro-Ausführung FEHLERHAFT beendet",
          "Makro-Ausführung frühzeitig ABGEBROCHEN",
          "Makro-Ausführung frühzeitig ABGEBROCHEN nach FEHLER"})
        ended = ended || EndsWith(log, CenterText(message) + "\r\n");
    Expect(ended, "the run ends with its final message", log);
}

// Called when the log window shows the run's log, before the run discards it.
void CheckNoEscapedFailure(const FreshProgram& fresh) {
    for (const ui::LogPiece& piece : fresh.program.log.pieces())
        if (piece.text.compare(0, EscapedFailure.size(), EscapedFailure) == 0)
            Fail("an operation must report its own failures", fresh.log());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.mak", data, size);
    FreshProgram fresh;
    Program& program = fresh.program;
    if (!LoadMacroList(program, input) || program.macro.count() == 0) return 0;
    while (program.macro.count() > MaxCommands)
        program.macro.remove(program.macro.count());

    WorkFolder folder;
    ConfineToWorkFolder(program.macro, folder.path());
    // A buffer file that is missing, and too little space, are questions of the checks.
    for (int k = 0; k <= MaxCommands; ++k)
        fresh.ui.boxAnswers.push_back(ui::Answer::Ignore);

    FieldWatch watch(fresh);
    std::optional<std::size_t> boxesBeforeRun;
    fresh.ui.onPumpEvents = [&] {
        if (!boxesBeforeRun) boxesBeforeRun = fresh.ui.boxes.size();
        watch.atPump();
    };
    fresh.ui.onLogWindowShown = [&fresh] { CheckNoEscapedFailure(fresh); };
    Expect(StartRun(program, folder.path(), {"feld.krd", "schmal.krd"}),
           "the checks let every macro run", fresh.log());
    watch.check();
    CheckEndOfRun(fresh, boxesBeforeRun.value_or(0));
    return 0;
}
