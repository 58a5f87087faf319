#pragma once
// A Ui for tests: records every request and answers from queues. With an empty queue a message
// box answers with its default button, an input box and a file dialog with Cancel.
#include "ui/Ui.h"

#include <deque>
#include <functional>
#include <variant>

namespace marovane::ui {

class ScriptedUi : public Ui {
  public:
    // An answer may be computed when the box appears (to change the world before answering).
    using BoxScript = std::variant<Answer, std::function<Answer(const MessageBoxRequest&)>>;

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
};

// The answer a box gives when its default button is pressed.
Answer DefaultAnswer(const MessageBoxRequest& request);

} // namespace marovane::ui
