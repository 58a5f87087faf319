/*
 * Stands in for the user when code runs against the Ui interface. Requests are recorded or counted
 * first and then answered from the front of a queue, one entry per call, with a fixed fallback
 * when the queue is empty. The progress classes keep the current state and, for some values, the
 * history too.
 */
#include "ui/ScriptedUi.h"

#include "ui/LogView.h"

namespace marovane::ui {

Answer DefaultAnswer(const MessageBoxRequest& request) {
    // The rows are indexed by the value of Buttons and must stay in that enum's order. Shorter
    // sets repeat their last button: for YesNo, positions 2 and 3 both give No.
    static constexpr Answer sets[][3] = {
        {Answer::Ok, Answer::Ok, Answer::Ok},
        {Answer::Ok, Answer::Cancel, Answer::Cancel},
        {Answer::Abort, Answer::Retry, Answer::Ignore},
        {Answer::Yes, Answer::No, Answer::Cancel},
        {Answer::Yes, Answer::No, Answer::No},
        {Answer::Retry, Answer::Cancel, Answer::Cancel},
    };
    // A position outside 1 to 3 counts as 1.
    int position =
        request.defaultButton < 1 || request.defaultButton > 3 ? 1 : request.defaultButton;
    return sets[static_cast<int>(request.buttons)][position - 1];
}

Answer ScriptedUi::messageBox(const MessageBoxRequest& request) {
    boxes.push_back(request);
    if (boxAnswers.empty()) return DefaultAnswer(request);
    // The entry is taken off the queue before it runs, so an answer that opens another box gets
    // the next entry, not itself again.
    auto answer = std::move(boxAnswers.front().answer);
    boxAnswers.pop_front();
    return answer(request);
}

std::optional<std::string> ScriptedUi::inputBox(const InputBoxRequest& request) {
    inputs.push_back(request);
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::fileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool ScriptedUi::printLog(const LogView&, bool) {
    ++printCalls;
    if (printAnswers.empty()) return false;
    bool answer = printAnswers.front();
    printAnswers.pop_front();
    return answer;
}

void ScriptedUi::showHelp(const std::string& helpFile, HelpCommand command, int context) {
    helpCalls.push_back({helpFile, command, context});
}

void ScriptedUi::pumpEvents() {
    ++pumpCount;
    if (onPumpEvents) onPumpEvents();
}

void ScriptedUi::setBusy(bool busy) {
    // Counts nesting: it is back at 0 once every true has been matched by a false.
    busyDepth += busy ? 1 : -1;
}

bool ScriptedProgressWindow::userCloses() {
    if (!open) return false;
    // Without a handler the window closes at once; a handler that returns false keeps it open.
    // close() does not ask.
    if (askClose_ && !askClose_()) return false;
    open = false;
    return true;
}

void ScriptedProgressWindow::show(int max, std::function<bool()> userWantsToClose) {
    open = true;
    ++showCount;
    maximum = max;
    value = 0;
    caption = "Fortschritt";
    // Set directly, so `titles` holds only what setTitle was given. The recorded lists are not
    // emptied by a new show().
    title = "Marovane  -  Makro wird bearbeitet";
    askClose_ = std::move(userWantsToClose);
}

void ScriptedProgressWindow::setEventLabel(const std::string& text) {
    eventLabel = text;
    eventLabels.push_back(text);
}

void ScriptedProgressWindow::setTitle(const std::string& t) {
    title = t;
    titles.push_back(t);
}

void ScriptedUi::showLogWindow(LogView& log) {
    ++logWindowShows;
    // The text is copied before the hook runs, so it survives when the caller clears the log.
    shownLog = log.plainText();
    if (onLogWindowShown) onLogWindowShown();
}

double ScriptedUi::secondsSinceMidnight() {
    if (clock.empty()) return 0;
    double now = clock.front();
    // The last time stays in the queue: 10 and 12 are answered as 10, 12, 12 and so on.
    if (clock.size() > 1) clock.pop_front();
    return now;
}

void ScriptedStatisticsProgress::showBar(int max) {
    barVisible = true;
    maximum = max;
    // This starting 0 is not recorded in `values`.
    value = 0;
}

void ScriptedStatisticsProgress::setValue(int v) {
    value = v;
    values.push_back(v);
}

} // namespace marovane::ui
