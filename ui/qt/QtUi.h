#pragma once
// The ui seam on the screen: Qt's standard dialogs, printing, help, the main window's statistics
// progress. The run's progress and log windows belong to the macro's windows, which add them
// (QtRunUi); without them a run shows no progress and no log window.
#include "ui/Ui.h"
#include "ui/qt/LogPrinting.h"

#include <functional>
#include <memory>

class QTextEdit;
class QWidget;

namespace marovane {
struct Program;
} // namespace marovane

namespace marovane::ui {

class QtUi : public Ui {
  public:
    QtUi();
    ~QtUi() override;

    // The program whose log window saves into its WorkFolder, and the main window that a run
    // hides and whose progress bar a statistics computation uses.
    void attach(Program& program, QWidget* mainWindow, StatisticsProgress* statistics);

    Answer messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> inputBox(const InputBoxRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    bool printLog(const LogView& log, bool selectionOnly) override;
    void showHelp(const std::string& helpFile, HelpCommand command, int context) override;
    void pumpEvents() override;
    void setBusy(bool busy) override;
    ProgressWindow& progressWindow() override;
    void setMainWindowVisible(bool visible) override;
    void showLogWindow(LogView& log) override;
    double secondsSinceMidnight() override;
    StatisticsProgress& statisticsProgress() override;

    // Tests replace what would need a desktop: Qt's own file dialog instead of the desktop's,
    // the print dialog, and the viewer that opens the help file.
    bool useNativeFileDialogs = true;
    PrintDialogRunner runPrintDialog;
    std::function<bool(const std::string& helpFile)> openHelpViewer;

  protected:
    Program* program() const { return program_; }
    // The run's window on the screen, which parents the boxes of a run; nullptr when none is.
    virtual QWidget* shownRunWindow() const { return nullptr; }
    // The text of the log window while it is shown, whose selection printing can take.
    virtual const QTextEdit* shownLogText() const { return nullptr; }

  private:
    QWidget* dialogParent() const;

    Program* program_ = nullptr;
    QWidget* mainWindow_ = nullptr;
    StatisticsProgress* statistics_ = nullptr;
    std::unique_ptr<StatisticsProgress> noStatistics_;
    std::unique_ptr<ProgressWindow> noProgress_;
    int busyDepth_ = 0;
};

} // namespace marovane::ui
