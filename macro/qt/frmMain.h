/*
 * Declares a window that holds the controls for a run and the little state that must last from one
 * click to the next: the help file, the last folder of each drive and whether the program itself
 * is closing. The controls are public, so other code can reach them by their pointers. The Program
 * is held by reference and must outlive the window.
 */
#pragma once
// The main window: the macro, the choice of the field files, "&Start" and the menus.
#include "ui/StatisticsProgress.h"

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace marovane {

struct Program;
class MacroListView;
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace ui

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // `commandLine`: the program's arguments joined by blanks ("::IDESTART" keeps the help file
    // the build set).
    frmMain(Program& program, const std::string& commandLine, QWidget* parent = nullptr);
    // Defined in the source file because Statistics is only declared here.
    ~frmMain() override;

    Program& program() { return program_; }
    const std::string& helpFile() const { return helpFile_; }
    // The progress display of a statistics computation: ProgressBar, "&Start", "&Abbrechen".
    ui::StatisticsProgress& statisticsProgress();

    // The build methods set these pointers during construction; none has a value before that. Qt
    // parents own the widgets and actions, so they must not be deleted through these pointers.
    QGroupBox* fraMacroList;
    MacroListView* lstMacroList;
    QPushButton* cmdNewMacroEvent;
    QPushButton* cmdEditMacroEvent;
    QPushButton* cmdDeleteMacroEvent;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QGroupBox* fraFileList;
    QLabel* lblDrive;
    ui::DriveListBox* Drive;
    QLabel* lblPath;
    ui::DirListBox* Directory;
    QLabel* lblFile;
    ui::FileListBox* Files;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QProgressBar* ProgressBar;

    QMenu* mnuFile;
    QAction* mnuOpenMacroList;
    QAction* mnuSaveMacroList;
    QMenu* mnuStatistics;
    QAction* mnuEditCollection;
    QAction* mnuSep1;
    QAction* mnuAverage;
    QAction* mnuStdDeviation;
    QAction* mnuAvgUsAndVs;
    QAction* mnuAvgUsTimesVs;
    QAction* mnuTu;
    QAction* mnuDissipation;
    QMenu* mnuHelpMenu;
    QAction* mnuShowHelp;
    QAction* mnuHelpIndex;
    QAction* mnuSep2;
    QAction* mnuAbout;

  protected:
    void closeEvent(QCloseEvent* event) override; // Form_QueryUnload

  private:
    class Statistics;

    QWidget* buildMacroFrame();
    QWidget* buildFileFrame();
    QWidget* buildButtonRow();
    void buildMenus();
    // Needs all widgets and menu entries, so it runs after the build methods.
    void connectHandlers();

    void cmdOk_Click();
    void cmdCancel_Click();
    void Drive_Change();
    void Directory_Change();
    void Directory_MouseUp(Qt::MouseButton button);
    void Files_MouseUp(Qt::MouseButton button);
    void mnuOpenMacroList_Click();
    void mnuSaveMacroList_Click();
    void mnuShowHelp_Click();
    void mnuHelpIndex_Click();
    void mnuAbout_Click();

    Program& program_;
    std::string helpFile_;
    // From the drive, as DriveOfFolder names it, to the folder last shown on it.
    std::map<std::string, std::string> lastFolderOnDrive_;
    // Set by cmdCancel_Click to skip the question in closeEvent, and not reset afterwards.
    bool closingByProgram_ = false;
    std::unique_ptr<Statistics> statistics_;
};

} // namespace marovane
