#pragma once
// The one seam between the core and the screen. Everything the core asks of the user or the
// windowing toolkit goes through this interface; the Qt windows implement it for the program,
// ScriptedUi implements it for the tests.
#include "ui/StatisticsProgress.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovane::ui {

enum class Icon { None, Critical, Question, Exclamation, Information };

// Button sets as the classic message box knows them.
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// The button that closed a message box (classic numbering).
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string text; // UTF-8; a line break is "\n"
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 1; // 1, 2 or 3: position of the preset button in the set
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

// Flags of the common file dialog that the program uses.
enum FileDialogFlags : unsigned {
    FileMustExist = 1u << 0,
    PathMustExist = 1u << 1,
    OverwritePrompt = 1u << 2,
    HideReadOnly = 1u << 3,
    NoChangeDir = 1u << 4,
    CreatePrompt = 1u << 5,
};

struct FileDialogRequest {
    bool save = false; // save dialog instead of open dialog
    std::string title;
    std::string filter;  // "Description (*.ext)|*.ext|..."
    int filterIndex = 1; // 1-based
    std::string initialDir;
    std::string fileName; // preset name
    unsigned flags = 0;
};

enum class HelpCommand { Contents, Index, Context };

class LogView;

// The progress window of a macro run. The run loop fills it; the user may close it, which asks
// the handler given to show() whether to let it close (the stop question).
class ProgressWindow {
  public:
    virtual ~ProgressWindow() = default;
    // Loads and shows the window modeless: bar from 0 to `maximum`, value 0, designed captions.
    virtual void show(int maximum, std::function<bool()> userWantsToClose) = 0;
    // Closed by the program itself: no question.
    virtual void close() = 0;
    // False once closed (by the program or by the user); updates then change nothing visible.
    virtual bool isOpen() const = 0;
    virtual void setFileLabel(const std::string& text) = 0;
    virtual void setEventLabel(const std::string& text) = 0;
    virtual void setFrameCaption(const std::string& text) = 0;
    virtual std::string frameCaption() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isMinimised() const = 0;
    virtual void setTitle(const std::string& title) = 0;
};

class Ui {
  public:
    virtual ~Ui() = default;

    virtual Answer messageBox(const MessageBoxRequest& request) = 0;
    // The answer text, or nothing when the user cancelled.
    virtual std::optional<std::string> inputBox(const InputBoxRequest& request) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    // Shows the print dialog and prints the log view (its selection when `selectionOnly`).
    // False when the user cancelled or printing failed.
    virtual bool printLog(const LogView& log, bool selectionOnly) = 0;
    virtual void showHelp(const std::string& helpFile, HelpCommand command, int context) = 0;
    // Lets windows repaint and handle pending input during long work.
    virtual void pumpEvents() = 0;
    virtual void setBusy(bool busy) = 0;

    // The windows of a macro run.
    virtual ProgressWindow& progressWindow() = 0;
    virtual void setMainWindowVisible(bool visible) = 0;
    // Shows the log window modally; returns when the user closed it (its view is then cleared
    // by the caller).
    virtual void showLogWindow(LogView& log) = 0;
    // The platform's timer: seconds since midnight.
    virtual double secondsSinceMidnight() = 0;

    // The main window's progress display of a statistics computation.
    virtual StatisticsProgress& statisticsProgress() = 0;
};

} // namespace marovane::ui
