#pragma once
// The headless runner of the acceptance tests: what "&Start" does once the files are selected,
// with message boxes written to a stream and answered from the command line.
//
//   marovane-headless run MACRO.mak FOLDER FILE... [--answer BUTTON]... [--pieces OUT.jsonl]
//   marovane-headless remove COLLECTION INDEX... [--answer BUTTON]...
//   marovane-headless statistic KIND COLLECTION RESULT [VISCOSITY] [--answer BUTTON]...
//                     [--pieces OUT.jsonl]
//
// A box without an answer takes its default button, except a default Retry, which gives up
// (Cancel, or Abort), so that an unattended run always ends. The exit status (ExitCode) tells
// how it ended.
#include "ui/LogView.h"
#include "ui/ScriptedUi.h"

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace marovane::headless {

enum ExitCode : int {
    RunSucceeded = 0, // the run, the removal or the statistic ended without a problem
    RunFailed = 1,    // it ended with errors or was stopped, or --pieces could not be written
    BadArguments = 2, // bad arguments or an unreadable macro file
    RunRefused = 3,   // the checks refused the run, or the collection could not be listed
};

// The lines of every usage text that explain the exit status.
inline constexpr const char* ExitStatusUsage =
    "exit status: 0 ended successfully\n"
    "             1 ended with errors or stopped (\"FEHLERHAFT\", \"ABGEBROCHEN\"), the removal\n"
    "               declined or failed, no statistic saved, or the --pieces file not written\n"
    "             2 bad arguments or an unreadable macro file\n"
    "             3 the checks refused the run, or the collection could not be listed\n";

// `arguments` without the program's own name. Boxes and problems go to `err`.
int RunHeadless(const std::vector<std::string>& arguments, std::ostream& err);

// The ui of `run`: boxes printed to `err` as they come, answered from `answers`, then unattended;
// nothing kept per box.
std::unique_ptr<ui::ScriptedUi> MakeHeadlessUi(std::ostream& err, std::deque<ui::Answer> answers);

// The words after the verb: the options the verbs share taken out, the others kept in order.
struct VerbArguments {
    std::vector<std::string> positional;
    std::deque<ui::Answer> answers; // --answer BUTTON
    std::string piecesFile;         // --pieces OUT.jsonl
};
// `withPieces` false for a verb without --pieces, which then counts as a positional word. The
// error text, or nothing when the options are sound.
std::optional<std::string> SplitArguments(const std::vector<std::string>& in, bool withPieces,
                                          VerbArguments& out);
// Reports the problem, the verb's usage and the exit statuses; returns BadArguments.
int RefuseArguments(std::ostream& err, const std::string& problem, const char* usage);
// Writes every log piece as one JSON line when --pieces asked for it. False when the file could
// not be written, which is reported to `err`.
bool WritePiecesIfAsked(const std::string& path, const std::vector<ui::LogPiece>& pieces,
                        std::ostream& err);

// `remove`: the collection viewer's "&Entfernen" on the entries INDEX... (1-based), the
// confirmation answered by its default button, Yes; --answer values go to the boxes before it
// (the read-only question). 0 once every entry asked for is removed, 1 when the removal was
// declined or failed, 3 when the collection could not be listed.
int RemoveHeadless(const std::vector<std::string>& arguments, std::ostream& err);

// `statistic`: one of the six statistics of the statistics menu, KIND average, stddev, usvs, uv,
// tu or dissipation, computed from COLLECTION into the KRD file RESULT; dissipation also needs
// the kinematic VISCOSITY (m^2/s, greater than 0). --answer and --pieces as in `run`, the pieces
// being the log's. 0 once the result is saved, 1 when it is not (its boxes say why).
int StatisticHeadless(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace marovane::headless
