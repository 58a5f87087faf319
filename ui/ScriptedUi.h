#pragma once
// A Ui for tests: records every request and answers from queues. With an empty queue a message
// box answers with its default button, an input box and a file dialog with Cancel.
#include "ui/Ui.h"

#include <deque>
#include <functional>
#include <type_traits>

namespace marovane::ui {

// Records what the run loop shows; `userCloses()` acts as the user closing the window.
class ScriptedProgressWindow : public ProgressWindow {
  public:
    bool open = false;
    bool minimised = false;
    int maximum = 0, value = 0;
    std::string fileLabel, eventLabel, caption, title;
    std::vector<std::string> titles;      // every title set, in order
    std::vector<std::string> eventLabels; // every event label set, in order
    int showCount = 0;

    // The user closes the window: true when it closed (the stop question was answered Yes).
    bool userCloses();

    void show(int maximum, std::function<bool()> userWantsToClose) override;
    void close() override { open = false; }
    bool isOpen() const override { return open; }
    void setFileLabel(const std::string& text) override { fileLabel = text; }
    void setEventLabel(const std::string& text) override;
    void setFrameCaption(const std::string& text) override { caption = text; }
    std::string frameCaption() const override { return caption; }
    void setValue(int v) override { value = v; }
    bool isMinimised() const override { return minimised; }
    void setTitle(const std::string& t) override;

  private:
    std::function<bool()> askClose_;
};

// Records the main window's state during a statistics computation; `userClosesMainWindow`
// acts as the user closing the window and confirming.
class ScriptedStatisticsProgress : public StatisticsProgress {
  public:
    bool startButtonsVisible = true;
    bool barVisible = false;
    int maximum = 0, value = 0;
    std::vector<int> values; // every value set, in order
    bool userClosesMainWindow = false;

    void setStartButtonsVisible(bool visible) override { startButtonsVisible = visible; }
    void showBar(int max) override;
    void setValue(int v) override;
    void hideBar() override { barVisible = false; }
    bool closeConfirmed() const override { return userClosesMainWindow; }
};

class ScriptedUi : public Ui {
  public:
    // A fixed answer, or one computed when the box appears (to change the world before answering).
    struct BoxScript {
        std::function<Answer(const MessageBoxRequest&)> answer;
        BoxScript(Answer fixed) : answer([fixed](const MessageBoxRequest&) { return fixed; }) {}
        template <class F>
        requires std::is_invocable_r_v<Answer, F, const MessageBoxRequest&> BoxScript(F computed)
            : answer(std::move(computed)) {}
    };

    std::deque<BoxScript> boxAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<bool> printAnswers;
    std::function<void()> onPumpEvents; // runs at every pump, e.g. to close a window mid-run

    std::vector<MessageBoxRequest> boxes;
    std::vector<InputBoxRequest> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    struct HelpCall {
        std::string file;
        HelpCommand command;
        int context;
    };
    std::vector<HelpCall> helpCalls;
    int printCalls = 0;
    int pumpCount = 0;
    int busyDepth = 0;

    Answer messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> inputBox(const InputBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    bool printLog(const LogView& log, bool selectionOnly) override;
    void showHelp(const std::string& helpFile, HelpCommand command, int context) override;
    void pumpEvents() override;
    void setBusy(bool busy) override;

    ScriptedProgressWindow progress;
    bool mainWindowVisible = true;
    int logWindowShows = 0;
    std::string shownLog;     // plain text of the log when it was last shown
    std::deque<double> clock; // answers of secondsSinceMidnight; the last one repeats
    std::function<void()> onLogWindowShown;

    ProgressWindow& progressWindow() override { return progress; }
    void setMainWindowVisible(bool visible) override { mainWindowVisible = visible; }
    void showLogWindow(LogView& log) override;
    double secondsSinceMidnight() override;

    ScriptedStatisticsProgress statistics;
    StatisticsProgress& statisticsProgress() override { return statistics; }
};

// The answer a box gives when its default button is pressed.
Answer DefaultAnswer(const MessageBoxRequest& request);

} // namespace marovane::ui
