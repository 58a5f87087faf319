#pragma once
// The ui seam on the screen: Qt's standard dialogs, the progress and log windows of a run, the
// main window's statistics progress.
#include "ui/Ui.h"
#include "ui/qt/LogPrinting.h"
#include "ui/qt/QtProgressWindow.h"

#include <functional>
#include <memory>

class QWidget;

namespace marovane {
struct Program;
class frmShowLogFile;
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
    ProgressWindow& progressWindow() override { return progress_; }
    void setMainWindowVisible(bool visible) override;
    void showLogWindow(LogView& log) override;
    double secondsSinceMidnight() override;
    StatisticsProgress& statisticsProgress() override;

    // The log window while it is shown; nullptr otherwise.
    frmShowLogFile* logWindow() const { return logWindow_; }
    QtProgressWindow& qtProgressWindow() { return progress_; }

    // Tests replace what would need a desktop: Qt's own file dialog instead of the desktop's,
    // the print dialog, and the viewer that opens the help file.
    bool useNativeFileDialogs = true;
    PrintDialogRunner runPrintDialog;
    std::function<bool(const std::string& helpFile)> openHelpViewer;

  private:
    QWidget* dialogParent() const;

    Program* program_ = nullptr;
    QWidget* mainWindow_ = nullptr;
    StatisticsProgress* statistics_ = nullptr;
    std::unique_ptr<StatisticsProgress> noStatistics_;
    QtProgressWindow progress_;
    frmShowLogFile* logWindow_ = nullptr;
    int busyDepth_ = 0;
};

} // namespace marovane::ui
