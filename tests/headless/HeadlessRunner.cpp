#include "tests/headless/HeadlessRunner.h"

#include "fields/Program.h"
#include "macro/MacroFile.h"
#include "macro/StartRun.h"
#include "ui/ScriptedUi.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <optional>

namespace marovane::headless {

namespace {

struct ButtonName {
    ui::Answer answer;
    const char* name;
};

constexpr ButtonName AnswerNames[] = {
    {ui::Answer::Ok, "Ok"},       {ui::Answer::Cancel, "Cancel"}, {ui::Answer::Abort, "Abort"},
    {ui::Answer::Retry, "Retry"}, {ui::Answer::Ignore, "Ignore"}, {ui::Answer::Yes, "Yes"},
    {ui::Answer::No, "No"},
};

std::optional<ui::Answer> AnswerNamed(const std::string& name) {
    for (const ButtonName& b : AnswerNames)
        if (name == b.name) return b.answer;
    return std::nullopt;
}

const char* ButtonsName(ui::Buttons buttons) {
    switch (buttons) {
    case ui::Buttons::Ok:
        return "Ok";
    case ui::Buttons::OkCancel:
        return "OkCancel";
    case ui::Buttons::AbortRetryIgnore:
        return "AbortRetryIgnore";
    case ui::Buttons::YesNoCancel:
        return "YesNoCancel";
    case ui::Buttons::YesNo:
        return "YesNo";
    case ui::Buttons::RetryCancel:
        return "RetryCancel";
    }
    return "?";
}

bool Offers(ui::Buttons buttons, ui::Answer answer) {
    using ui::Answer;
    switch (buttons) {
    case ui::Buttons::Ok:
        return answer == Answer::Ok;
    case ui::Buttons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case ui::Buttons::AbortRetryIgnore:
        return answer == Answer::Abort || answer == Answer::Retry || answer == Answer::Ignore;
    case ui::Buttons::YesNoCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case ui::Buttons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case ui::Buttons::RetryCancel:
        return answer == Answer::Retry || answer == Answer::Cancel;
    }
    return false;
}

// A box's text on one line: every line break shown as "\n".
std::string OneLine(const std::string& text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        if (text[k] == '\n' || text[k] == '\r')
            out += "\\n";
        else
            out += text[k];
    }
    return out;
}

std::string JsonText(const std::string& text) {
    std::string out = "\"";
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

std::string PieceJson(const ui::LogPiece& piece) {
    return "{\"text\": " + JsonText(piece.text) + ", \"bold\": " + (piece.bold ? "true" : "false") +
           ", \"italic\": " + (piece.italic ? "true" : "false") +
           ", \"size\": " + std::to_string(piece.sizePoints) + ", \"color\": [" +
           std::to_string(piece.colour.red) + ", " + std::to_string(piece.colour.green) + ", " +
           std::to_string(piece.colour.blue) + "]}";
}

// The scripted ui with boxes printed, answers from the command line, the real clock, and the
// log window closed as soon as it is shown.
class HeadlessUi : public ui::ScriptedUi {
  public:
    HeadlessUi(std::ostream& err, std::deque<ui::Answer> answers)
        : err_(err), answers_(std::move(answers)) {}

    ui::Answer messageBox(const ui::MessageBoxRequest& request) override {
        boxes.push_back(request);
        err_ << "MSGBOX " << request.title << " | " << OneLine(request.text) << " | "
             << ButtonsName(request.buttons) << '\n';
        if (answers_.empty()) return ui::DefaultAnswer(request);
        ui::Answer answer = answers_.front();
        answers_.pop_front();
        if (Offers(request.buttons, answer)) return answer;
        err_ << "marovane-headless: the box offers no such button; its default button answers\n";
        return ui::DefaultAnswer(request);
    }

    void showLogWindow(ui::LogView& log) override {
        ++logWindowShows;
        shownPieces = log.pieces();
    }

    double secondsSinceMidnight() override {
        using namespace std::chrono;
        auto now = system_clock::now();
        std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        double sinceEpoch = duration<double>(now.time_since_epoch()).count();
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
               (sinceEpoch - std::floor(sinceEpoch));
    }

    std::vector<ui::LogPiece> shownPieces;

  private:
    std::ostream& err_;
    std::deque<ui::Answer> answers_;
};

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
    out.files.assign(positional.begin() + 2, positional.end());
    return std::nullopt;
}

bool WritePieces(const std::string& path, const std::vector<ui::LogPiece>& pieces) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const ui::LogPiece& piece : pieces)
        out << PieceJson(piece) << '\n';
    return static_cast<bool>(out);
}

} // namespace

int RunHeadless(const std::vector<std::string>& arguments, std::ostream& err) {
    if (!arguments.empty() && arguments[0] == "remove") return RemoveHeadless(arguments, err);
    if (!arguments.empty() && arguments[0] == "statistic") return StatisticHeadless(arguments, err);
    Arguments args;
    if (auto problem = Parse(arguments, args)) return RefuseArguments(err, *problem, Usage);
    HeadlessUi ui(err, args.shared.answers);
    Program program(ui);
    if (!LoadMacroList(program, args.macroFile)) {
        err << "marovane-headless: cannot read the macro file " << args.macroFile << '\n';
        return BadArguments;
    }
    bool ran = StartRun(program, args.folder, args.files);
    WritePiecesIfAsked(args.shared.piecesFile, ran ? ui.shownPieces : program.log.pieces(), err);
    return ran ? RunTookPlace : RunRefused;
}

std::unique_ptr<ui::ScriptedUi> MakeHeadlessUi(std::ostream& err, std::deque<ui::Answer> answers) {
    return std::make_unique<HeadlessUi>(err, std::move(answers));
}

std::optional<std::string> SplitArguments(const std::vector<std::string>& in, bool withPieces,
                                          VerbArguments& out) {
    for (std::size_t k = 1; k < in.size(); ++k) {
        const std::string& a = in[k];
        if (a != "--answer" && (a != "--pieces" || !withPieces)) {
            out.positional.push_back(a);
            continue;
        }
        if (k + 1 >= in.size()) return a + " needs a value";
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
    err << "marovane-headless: " << problem << '\n' << usage;
    return BadArguments;
}

void WritePiecesIfAsked(const std::string& path, const std::vector<ui::LogPiece>& pieces,
                        std::ostream& err) {
    if (!path.empty() && !WritePieces(path, pieces))
        err << "marovane-headless: cannot write " << path << '\n';
}

} // namespace marovane::headless
