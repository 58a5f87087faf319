/*
 * Dispatches the verbs and carries out "run": it parses the words, loads the macro list, starts
 * the run with scripted answers and turns the final run state into an exit status. The log pieces
 * are written as JSON lines from a callback set before the run starts, because they are taken at
 * the moment the log window is shown. The other verbs share the option parsing, the ui factory,
 * the refusal text and the piece writer defined here.
 */
#include "tests/headless/HeadlessRunner.h"

#include "fields/Program.h"
#include "macro/MacroFile.h"
#include "macro/StartRun.h"
#include "tests/headless/HeadlessUi.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <optional>

namespace marovane::headless {

namespace {

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned so that bytes from 0x80 up don't turn negative and pass for control
    // characters; they are copied unchanged, which keeps UTF-8 text intact.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Line breaks inside the text are escaped by JsonText, so a piece can't spread over two lines of
// the output file.
std::string PieceJson(const ui::LogPiece& piece) {
    return "{\"text\": " + JsonText(piece.text) + ", \"bold\": " + (piece.bold ? "true" : "false") +
           ", \"italic\": " + (piece.italic ? "true" : "false") +
           ", \"size\": " + std::to_string(piece.sizePoints) + ", \"color\": [" +
           std::to_string(piece.colour.red) + ", " + std::to_string(piece.colour.green) + ", " +
           std::to_string(piece.colour.blue) + "]}";
}

struct Arguments {
    VerbArguments shared;
    std::string macroFile, folder;
    std::vector<std::string> files;
};

constexpr const char* Usage =
    "usage: marovane-headless run MACRO.mak FOLDER FILE... [--answer BUTTON]... "
    "[--pieces OUT.jsonl]\n"
    "       marovane-headless remove COLLECTION INDEX... [--answer BUTTON]...\n"
    "       marovane-headless statistic KIND COLLECTION RESULT [VISCOSITY] [--answer BUTTON]... "
    "[--pieces OUT.jsonl]\n";

// The error text, or nothing when the arguments are sound.
std::optional<std::string> Parse(const std::vector<std::string>& in, Arguments& out) {
    if (in.empty() || in[0] != "run")
        return "the first argument must be \"run\", \"remove\" or \"statistic\"";
    if (auto problem = SplitArguments(in, true, out.shared)) return problem;
    const std::vector<std::string>& positional = out.shared.positional;
    if (positional.size() < 2) return std::string("MACRO.mak and FOLDER are needed");
    out.macroFile = positional[0];
    out.folder = positional[1];
    // The size check above makes begin() + 2 valid. With exactly two words the list is empty, and
    // StartRun decides what happens without files.
    out.files.assign(positional.begin() + 2, positional.end());
    return std::nullopt;
}

// Closed before it is judged: a full disk shows only when the buffered lines are flushed.
bool WritePieces(const std::string& path, const std::vector<ui::LogPiece>& pieces) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const ui::LogPiece& piece : pieces)
        out << PieceJson(piece) << '\n';
    out.close();
    // The fail state also covers a file that could not be opened, since the writes after it change
    // nothing.
    return !out.fail();
}

int RunOutcome(const RunState& run) {
    return run.StopRun || run.RunHadProblems ? RunFailed : RunSucceeded;
}

} // namespace

int RunHeadless(const std::vector<std::string>& arguments, std::ostream& err) {
    // The other verbs get the whole list, verb included, because SplitArguments skips the first
    // word itself.
    if (!arguments.empty() && arguments[0] == "remove") return RemoveHeadless(arguments, err);
    if (!arguments.empty() && arguments[0] == "statistic") return StatisticHeadless(arguments, err);
    Arguments args;
    if (auto problem = Parse(arguments, args)) return RefuseArguments(err, *problem, Usage);
    // Declared before program, which uses it by reference, so it is destroyed after program.
    HeadlessUi ui(err, args.shared.answers);
    // Set outside the callback because showing the log can't return a result; it stays true if the
    // callback never runs.
    bool piecesWritten = true;
    ui.onLogShown = [&](const ui::LogView& log) {
        piecesWritten = WritePiecesIfAsked(args.shared.piecesFile, log.pieces(), err);
    };
    Program program(ui);
    if (!LoadMacroList(program, args.macroFile)) {
        err << "marovane-headless: cannot read the macro file " << args.macroFile << '\n';
        return BadArguments;
    }
    if (!StartRun(program, args.folder, args.files)) {
        // The result is dropped on purpose: a write error is still reported to err, but the status
        // remains RunRefused.
        WritePiecesIfAsked(args.shared.piecesFile, program.log.pieces(), err);
        return RunRefused;
    }
    // A pieces file that was asked for and not written turns even a successful run into RunFailed.
    return piecesWritten ? RunOutcome(program.run) : RunFailed;
}

std::unique_ptr<ui::ScriptedUi> MakeHeadlessUi(std::ostream& err, std::deque<ui::Answer> answers) {
    return std::make_unique<HeadlessUi>(err, std::move(answers));
}

std::optional<std::string> SplitArguments(const std::vector<std::string>& in, bool withPieces,
                                          VerbArguments& out) {
    // Starts at 1 to skip the verb. "remove C 2 --answer Yes" leaves C and 2 as positional words
    // and Yes as the one answer.
    for (std::size_t k = 1; k < in.size(); ++k) {
        const std::string& a = in[k];
        // Any word that isn't a known option is positional, even one with leading dashes, so a
        // mistyped option is left for the verb's own checks.
        if (a != "--answer" && (a != "--pieces" || !withPieces)) {
            out.positional.push_back(a);
            continue;
        }
        if (k + 1 >= in.size()) return a + " needs a value";
        // The increment consumes the value together with its option, whatever the value looks
        // like. A repeated --pieces keeps the last path, while --answer values add up in order.
        const std::string& value = in[++k];
        if (a == "--pieces") {
            out.piecesFile = value;
            continue;
        }
        std::optional<ui::Answer> answer = AnswerNamed(value);
        if (!answer) return "unknown button \"" + value + "\"";
        out.answers.push_back(*answer);
    }
    return std::nullopt;
}

int RefuseArguments(std::ostream& err, const std::string& problem, const char* usage) {
    err << "marovane-headless: " << problem << '\n' << usage << ExitStatusUsage;
    return BadArguments;
}

bool WritePiecesIfAsked(const std::string& path, const std::vector<ui::LogPiece>& pieces,
                        std::ostream& err) {
    // An empty path means that no file was asked for, which counts as success and leaves the disk
    // untouched.
    if (path.empty() || WritePieces(path, pieces)) return true;
    err << "marovane-headless: cannot write " << path << '\n';
    return false;
}

} // namespace marovane::headless
