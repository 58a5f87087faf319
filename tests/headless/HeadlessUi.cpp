/*
 * Answers the program's message boxes without a person: each box is printed as one line, then
 * takes the next scripted answer if it offers that button, and otherwise the unattended one.
 * Scripted answers are used up one per box, so their order must follow the order of the boxes. The
 * log window is replaced by a callback, and the clock gives local time with fractions of a second.
 */
#include "tests/headless/HeadlessUi.h"

#include "ui/LogView.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace marovane::headless {

namespace {

struct ButtonName {
    ui::Answer answer;
    const char* name;
};

// Read in both directions, by NameOf for printing and by AnswerNamed for the command line, so an
// answer missing here could be neither printed by name nor scripted.
constexpr ButtonName AnswerNames[] = {
    {ui::Answer::Ok, "Ok"},       {ui::Answer::Cancel, "Cancel"}, {ui::Answer::Abort, "Abort"},
    {ui::Answer::Retry, "Retry"}, {ui::Answer::Ignore, "Ignore"}, {ui::Answer::Yes, "Yes"},
    {ui::Answer::No, "No"},
};

const char* NameOf(ui::Answer answer) {
    for (const ButtonName& b : AnswerNames)
        if (answer == b.answer) return b.name;
    return "?";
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

// Must agree with the button sets that boxes really show: a button missing here would make a valid
// scripted answer be discarded.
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
        // The first half of a CR LF pair is skipped, so the pair gives one mark; a lone CR still
        // gives its own. "a\r\nb\rc" therefore shows two marks.
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        if (text[k] == '\n' || text[k] == '\r')
            out += "\\n";
        else
            out += text[k];
    }
    return out;
}

} // namespace

std::optional<ui::Answer> AnswerNamed(const std::string& name) {
    for (const ButtonName& b : AnswerNames)
        if (name == b.name) return b.answer;
    return std::nullopt;
}

ui::Answer UnattendedAnswer(const ui::MessageBoxRequest& request) {
    ui::Answer answer = ui::DefaultAnswer(request);
    if (answer != ui::Answer::Retry) return answer;
    // Retry is offered by just two button sets, so a box that isn't RetryCancel is
    // AbortRetryIgnore, which has Abort but no Cancel.
    return request.buttons == ui::Buttons::RetryCancel ? ui::Answer::Cancel : ui::Answer::Abort;
}

ui::Answer HeadlessUi::messageBox(const ui::MessageBoxRequest& request) {
    err_ << "MSGBOX " << request.title << " | " << OneLine(request.text) << " | "
         << ButtonsName(request.buttons) << '\n';
    std::optional<ui::Answer> scripted;
    if (!answers_.empty()) {
        scripted = answers_.front();
        // Removed even when the box doesn't offer it, so one wrong answer doesn't block those
        // behind it. With Yes queued, an Ok box discards Yes and the next box gets the next
        // answer.
        answers_.pop_front();
        if (Offers(request.buttons, *scripted)) return *scripted;
    }
    ui::Answer answer = UnattendedAnswer(request);
    // False only when a default Retry was replaced. If a scripted answer was unusable as well,
    // both messages below appear: a Retry/Cancel box given Yes reports the missing button, then
    // that Cancel answers for Retry.
    bool isDefault = answer == ui::DefaultAnswer(request);
    if (scripted)
        err_ << "marovane-headless: the box offers no such button"
             << (isDefault ? "; its default button answers\n" : "\n");
    if (!isDefault)
        err_ << "marovane-headless: unattended, " << NameOf(answer)
             << " answers in place of the default Retry\n";
    return answer;
}

void HeadlessUi::showLogWindow(ui::LogView& log) {
    // The check is needed because calling an empty std::function throws.
    if (onLogShown) onLogShown(log);
}

double HeadlessUi::secondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm holds whole seconds only, so the fraction is taken from the same clock reading. At
    // 01:02:03.25 the sum is 3600 + 120 + 3 + 0.25 = 3723.25.
    double sinceEpoch = duration<double>(now.time_since_epoch()).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           (sinceEpoch - std::floor(sinceEpoch));
}

} // namespace marovane::headless
