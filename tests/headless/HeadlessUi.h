#pragma once
// The ui of the headless runner. Nobody watches it, so it keeps nothing per box or per step: a
// box is printed as it comes, and only the current state of the windows is held, so that a run
// of any length stays in bounded memory.
#include "ui/NoProgressWindow.h"
#include "ui/ScriptedUi.h"

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace marovane::headless {

// The button named `name` ("Ok", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No").
std::optional<ui::Answer> AnswerNamed(const std::string& name);

// The answer of a box that nobody answers: its default button, except a default Retry, which
// would repeat the failed step for ever with nobody there to free space: it gives up instead
// (Cancel, or Abort in an Abort/Retry/Ignore box).
ui::Answer UnattendedAnswer(const ui::MessageBoxRequest& request);

// Boxes printed to `err` and answered from `answers`, then unattended; the real clock; the log
// window closed as soon as it is shown.
class HeadlessUi : public ui::ScriptedUi {
  public:
    HeadlessUi(std::ostream& err, std::deque<ui::Answer> answers)
        : err_(err), answers_(std::move(answers)) {}

    ui::Answer messageBox(const ui::MessageBoxRequest& request) override;
    void pumpEvents() override {}
    ui::ProgressWindow& progressWindow() override { return progress_; }
    ui::StatisticsProgress& statisticsProgress() override { return statistics_; }
    void showLogWindow(ui::LogView& log) override;
    double secondsSinceMidnight() override;

    // Called when the log window is shown: the one moment the run's log is complete, since
    // closing the window discards it.
    std::function<void(const ui::LogView&)> onLogShown;

  private:
    std::ostream& err_;
    std::deque<ui::Answer> answers_;
    ui::NoProgressWindow progress_;
    ui::NoStatisticsProgress statistics_; // the main window nobody sees
};

} // namespace marovane::headless
