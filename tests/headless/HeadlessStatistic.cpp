/*
 * Computes one statistic of a collection and saves it as a result file. The kind is looked up in a
 * table whose function pointer also decides whether a viscosity is required or refused. The
 * computations return nothing, so the outcome is read afterwards from the program's log and its
 * problem flag. The exit status then combines the saved result with the writing of the pieces
 * file.
 */
#include "tests/headless/HeadlessRunner.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"

#include <cmath>
#include <ostream>

namespace marovane::headless {

namespace {

constexpr const char* StatisticUsage =
    "usage: marovane-headless statistic KIND COLLECTION RESULT [VISCOSITY] [--answer BUTTON]... "
    "[--pieces OUT.jsonl]\n"
    "       KIND: average, stddev, usvs, uv, tu, dissipation; VISCOSITY (m^2/s, greater than 0) "
    "for dissipation only\n";

using Computation = void (*)(Program&, const std::string&, const std::string&);

struct Kind {
    const char* name;
    Computation compute; // null for dissipation, which also takes the viscosity
};

// A further kind with the common signature needs just a row here and its name in the usage text. A
// row with a null function is sent to CalcDissipation, so a second null entry would run the wrong
// computation.
constexpr Kind Kinds[] = {
    {"average", CalcAverage}, {"stddev", CalcStdDeviation},
    {"usvs", CalcAvgUsAndVs}, {"uv", CalcAvgUsTimesVs},
    {"tu", CalcTu},           {"dissipation", nullptr},
};

struct StatisticArguments {
    VerbArguments shared;
    const Kind* kind = nullptr;
    std::string collection, result;
    double viscosity = 0;
};

const Kind* KindNamed(const std::string& name) {
    // The match is exact, case included. The pointer leads into the constant table and so stays
    // valid for the whole program.
    for (const Kind& kind : Kinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

// The error text, or nothing when the arguments are sound.
std::optional<std::string> ParseStatistic(const std::vector<std::string>& in,
                                          StatisticArguments& out) {
    if (auto problem = SplitArguments(in, true, out.shared)) return problem;
    const std::vector<std::string>& positional = out.shared.positional;
    if (positional.size() < 3) return std::string("KIND, COLLECTION and RESULT are needed");
    // Three or four words pass here; whether the fourth is allowed depends on the kind, which is
    // known only after the lookup.
    if (positional.size() > 4) return std::string("too many arguments");
    out.kind = KindNamed(positional[0]);
    if (!out.kind) return "unknown statistic \"" + positional[0] + "\"";
    out.collection = positional[1];
    out.result = positional[2];
    if (out.kind->compute) {
        if (positional.size() == 4) return std::string("only dissipation takes a VISCOSITY");
        return std::nullopt;
    }
    if (positional.size() < 4) return std::string("dissipation needs the VISCOSITY (m^2/s)");
    out.viscosity = ReadNumber(positional[3]);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with zero and negative values. Infinity passes the first test and is caught by the
    // second.
    if (!(out.viscosity > 0) || !std::isfinite(out.viscosity))
        return "the VISCOSITY must be greater than 0, not \"" + positional[3] + "\"";
    return std::nullopt;
}

// A failed save tells its reason only in the log, which goes to Log.txt: it is printed too, as
// boxes are, with plain line ends.
void PrintFailedSave(const std::string& log, std::ostream& err) {
    err << "marovane-headless: no statistic saved; the log says:\n";
    // Dropping the carriage returns turns "a\r\nb" into "a\nb".
    for (char c : log)
        if (c != '\r') err << c;
}

} // namespace

int StatisticHeadless(const std::vector<std::string>& arguments, std::ostream& err) {
    StatisticArguments args;
    if (auto problem = ParseStatistic(arguments, args))
        return RefuseArguments(err, *problem, StatisticUsage);
    // Only the answers are moved out of args; the paths, the viscosity and piecesFile are still
    // needed below.
    std::unique_ptr<ui::ScriptedUi> ui = MakeHeadlessUi(err, std::move(args.shared.answers));
    Program program(*ui);
    if (args.kind->compute)
        args.kind->compute(program, args.collection, args.result);
    else
        CalcDissipation(program, args.collection, args.viscosity, args.result);
    // Only the result's save logs, and a failed save sets RunHadProblems; every other failure
    // is a box.
    bool saved = !program.log.pieces().empty() && !program.run.RunHadProblems;
    // An empty log means that a box has already given the reason, so nothing is added. The log is
    // printed only when it has pieces and the run had problems.
    if (!saved && !program.log.pieces().empty()) PrintFailedSave(program.log.plainText(), err);
    // Runs after a failure too, so the log of a failed save can be examined; with an empty log it
    // creates an empty file.
    bool piecesWritten = WritePiecesIfAsked(args.shared.piecesFile, program.log.pieces(), err);
    return saved && piecesWritten ? RunSucceeded : RunFailed;
}

} // namespace marovane::headless
