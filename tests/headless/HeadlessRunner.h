#pragma once
// The headless runner of the acceptance tests: what "&Start" does once the files are selected,
// with message boxes written to a stream and answered from the command line.
//
//   marovane-headless run MACRO.mak FOLDER FILE... [--answer BUTTON]... [--pieces OUT.jsonl]
//   marovane-headless remove COLLECTION INDEX... [--answer BUTTON]...
//   marovane-headless statistic KIND COLLECTION RESULT [VISCOSITY] [--answer BUTTON]...
//                     [--pieces OUT.jsonl]
#include "ui/LogView.h"
#include "ui/ScriptedUi.h"

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace marovane::headless {

enum ExitCode : int { RunTookPlace = 0, BadArguments = 2, RunRefused = 3 };

// `arguments` without the program's own name. Boxes and problems go to `err`.
int RunHeadless(const std::vector<std::string>& arguments, std::ostream& err);

// The ui of `run`: boxes printed to `err`, answered from `answers`, then by their default button.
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
// Reports the problem and the verb's usage; returns BadArguments.
int RefuseArguments(std::ostream& err, const std::string& problem, const char* usage);
// Writes every log piece as one JSON line when --pieces asked for it; a file that cannot be
// written is reported to `err`.
void WritePiecesIfAsked(const std::string& path, const std::vector<ui::LogPiece>& pieces,
                        std::ostream& err);

// `remove`: the collection viewer's "&Entfernen" on the entries INDEX... (1-based), the
// confirmation answered by its default button, Yes; --answer values go to the boxes before it
// (the read-only question). 0 once the removal was asked for, 3 when the collection could not
// be listed.
int RemoveHeadless(const std::vector<std::string>& arguments, std::ostream& err);

// `statistic`: one of the six statistics of the statistics menu, KIND average, stddev, usvs, uv,
// tu or dissipation, computed from COLLECTION into the KRD file RESULT; dissipation also needs
// the kinematic VISCOSITY (m^2/s, greater than 0). --answer and --pieces as in `run`, the pieces
// being the log's. 0 once the computation was called, whatever its boxes reported.
int StatisticHeadless(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace marovane::headless
