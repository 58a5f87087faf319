/*
 * Builds the main window and connects its controls to the functions that do the work. The
 * constructor creates the widgets first, then connects them, then sets the help file and the
 * starting folder. Directory leads the file choice: each change of its path passes through
 * Directory_Change, which brings Files and Drive in line, while Drive_Change only asks Directory
 * for another path. The start button hands the selected files to StartRun. A running statistics
 * computation is recognised by its visible progress bar, and closing the window then needs a
 * confirmation.
 */
#include "macro/qt/frmMain.h"

#include "editor/qt/MacroEditorButtons.h"
#include "fields/Program.h"
#include "fields/system/DiskSpace.h"
#include "macro/MacroFileMenu.h"
#include "macro/MainWindowHandlers.h"
#include "macro/StartRun.h"
#include "macro/qt/MacroListView.h"
#include "statistics/qt/StatisticsMenuActions.h"
#include "ui/FileSystemLists.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/DriveListBox.h"
#include "ui/qt/FileListBox.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <filesystem>

namespace marovane {

// Lets a statistics computation use the window's bar and buttons without knowing the window. The
// window owns this object, so the reference back to it stays valid. `confirmed` is set by
// closeEvent and read by the computation through closeConfirmed.
class frmMain::Statistics : public ui::StatisticsProgress {
  public:
    explicit Statistics(frmMain& window) : window_(window) {}
    void setStartButtonsVisible(bool visible) override {
        window_.cmdOk->setVisible(visible);
        window_.cmdCancel->setVisible(visible);
    }
    void showBar(int maximum) override {
        // The range is set and the value put back to 0 before the bar appears, so a second
        // computation does not start with the end state of the first.
        window_.ProgressBar->setRange(0, maximum);
        window_.ProgressBar->setValue(0);
        window_.ProgressBar->show();
    }
    void setValue(int value) override { window_.ProgressBar->setValue(value); }
    void hideBar() override { window_.ProgressBar->hide(); }
    bool closeConfirmed() const override { return confirmed; }

    bool confirmed = false;

  private:
    frmMain& window_;
};

namespace {

// The captions are UTF-8 literals with umlauts and signs such as "²", so they are converted
// explicitly.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QPushButton* PictureButton(QWidget* parent, const char* name, const char* caption,
                           QStyle::StandardPixmap picture) {
    // The picture comes from the parent's style and follows the look of the platform.
    auto* button = new QPushButton(parent->style()->standardIcon(picture), Text(caption), parent);
    button->setObjectName(name);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(Text(caption), parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmMain::frmMain(Program& program, const std::string& commandLine, QWidget* parent)
    : QMainWindow(parent), program_(program), statistics_(std::make_unique<Statistics>(*this)) {
    setObjectName("frmMain");
    setWindowTitle(Text("Marovane"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* frames = new QHBoxLayout;
    // The build methods assign the public widget pointers. They must run before connectHandlers
    // and the editor, which use these pointers. The stretch factors 3 and 2 give the macro three
    // fifths of the spare width.
    frames->addWidget(buildMacroFrame(), 3);
    frames->addWidget(buildFileFrame(), 2);
    layout->addLayout(frames, 1);
    layout->addWidget(buildButtonRow());
    setCentralWidget(central);
    buildMenus();
    connectHandlers();
    // The help file is passed as a function because helpFile_ is set only further down; the editor
    // thus gets the value current at the time of the call.
    auto* editor =
        new MacroEditorButtons(program_, *this,
                               {cmdNewMacroEvent, cmdEditMacroEvent, cmdDeleteMacroEvent, cmdMoveUp,
                                cmdMoveDown, cmdOk, Directory, [this] { return helpFile_; }});
    editor->setObjectName("macroEditor");
    connect(lstMacroList, &MacroListView::mouseReleased, editor,
            &MacroEditorButtons::lstMacroList_MouseUp);
    resize(860, 560);

    // Form_Load
    helpFile_ = HelpFileAtStart(commandLine, ui::FromQt(QApplication::applicationDirPath()));
    std::error_code error;
    std::string start = std::filesystem::current_path(error).string();
    // The program starts in its current folder. If that can't be determined or opened, the root
    // folder is shown.
    if (error || !Directory->setPath(start)) Directory->setPath("/");
    // Called directly so that Files, Drive and the remembered folder match the start folder even
    // if setPath reported no change.
    Directory_Change();
}

// Defined here, where Statistics is complete, as unique_ptr requires for deleting it.
frmMain::~frmMain() = default;

ui::StatisticsProgress& frmMain::statisticsProgress() {
    return *statistics_;
}

QWidget* frmMain::buildMacroFrame() {
    fraMacroList = new QGroupBox(Text("Auszuführendes Makro"), this);
    fraMacroList->setObjectName("fraMacroList");
    // The view works on the program's own list of macro lines, so the Program must outlive this
    // window.
    lstMacroList = new MacroListView(program_.macro.lines(), fraMacroList);
    lstMacroList->setObjectName("lstMacroList");
    cmdNewMacroEvent = PictureButton(fraMacroList, "cmdNewMacroEvent", "Befehl &einfügen",
                                     QStyle::SP_FileDialogNewFolder);
    cmdEditMacroEvent = PictureButton(fraMacroList, "cmdEditMacroEvent", "&Parameter bearbeiten",
                                      QStyle::SP_FileDialogDetailedView);
    cmdDeleteMacroEvent =
        PictureButton(fraMacroList, "cmdDeleteMacroEvent", "Befehl &löschen", QStyle::SP_TrashIcon);
    cmdMoveUp = PictureButton(fraMacroList, "cmdMoveUp", "", QStyle::SP_ArrowUp);
    cmdMoveUp->setToolTip(Text("Verschiebt markierten Makrobefehl einen Eintrag nach oben"));
    cmdMoveDown = PictureButton(fraMacroList, "cmdMoveDown", "", QStyle::SP_ArrowDown);
    cmdMoveDown->setToolTip(Text("Verschiebt markierten Makrobefehl einen Eintrag nach unten"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdNewMacroEvent, cmdEditMacroEvent, cmdDeleteMacroEvent})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* moves = new QHBoxLayout;
    moves->addWidget(cmdMoveUp);
    moves->addWidget(cmdMoveDown);
    buttons->addLayout(moves);
    auto* layout = new QHBoxLayout(fraMacroList);
    layout->addWidget(lstMacroList, 1);
    layout->addLayout(buttons);
    return fraMacroList;
}

QWidget* frmMain::buildFileFrame() {
    fraFileList = new QGroupBox(Text("Auswahl der zu bearbeitenden Dateien"), this);
    fraFileList->setObjectName("fraFileList");
    // The three lists are created before their labels, because each label takes its list as buddy.
    // The order on screen is set by the layout below.
    Drive = new ui::DriveListBox(fraFileList);
    Drive->setObjectName("Drive");
    Directory = new ui::DirListBox(fraFileList);
    Directory->setObjectName("Directory");
    Files = new ui::FileListBox(ui::FieldFilePattern, fraFileList);
    Files->setObjectName("Files");
    lblDrive = Label(fraFileList, "lblDrive", "Laufwerksauswahl:", Drive);
    lblPath = Label(fraFileList, "lblPath", "Verzeichnisauswahl:", Directory);
    lblFile = Label(fraFileList, "lblFile", "Vorhandene Dateien (*.KRD; *.VEC; *.DAT):", Files);

    auto* layout = new QVBoxLayout(fraFileList);
    layout->addWidget(lblDrive);
    layout->addWidget(Drive);
    layout->addWidget(lblPath);
    layout->addWidget(Directory, 1);
    layout->addWidget(lblFile);
    layout->addWidget(Files, 1);
    return fraFileList;
}

QWidget* frmMain::buildButtonRow() {
    auto* row = new QWidget(this);
    ProgressBar = new QProgressBar(row);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->hide();                // shown only while a statistics computation runs
    ProgressBar->setTextVisible(false); // the bar alone, as in the progress window
    cmdOk = new QPushButton(Text("&Start"), row);
    cmdOk->setObjectName("cmdOk");
    cmdCancel = new QPushButton(Text("&Abbrechen"), row);
    cmdCancel->setObjectName("cmdCancel");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar, 1);
    layout->addStretch();
    layout->addWidget(cmdOk);
    layout->addWidget(cmdCancel);
    return row;
}

void frmMain::buildMenus() {
    auto action = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(Text(caption));
        a->setObjectName(name);
        return a;
    };
    // Separators get object names too, so they can be found by name like the other entries.
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(name);
        return a;
    };
    mnuFile = menuBar()->addMenu(Text("&Datei"));
    mnuFile->setObjectName("mnuFile");
    mnuOpenMacroList = action(mnuFile, "mnuOpenMacroList", "&Makro öffnen");
    mnuSaveMacroList = action(mnuFile, "mnuSaveMacroList", "M&akro speichern");

    mnuStatistics = menuBar()->addMenu(Text("&Statistik"));
    mnuStatistics->setObjectName("mnuStatistics");
    mnuEditCollection =
        action(mnuStatistics, "mnuEditCollection", "Kollektion einsehen und bearbeiten");
    mnuSep1 = separator(mnuStatistics, "mnuSep1");
    mnuAverage = action(mnuStatistics, "mnuAverage", "&Mittelwert");
    mnuStdDeviation = action(mnuStatistics, "mnuStdDeviation", "&Standardabweichung");
    mnuAvgUsAndVs = action(mnuStatistics, "mnuAvgUsAndVs", "<u' ²>  und  <v' ²>");
    mnuAvgUsTimesVs = action(mnuStatistics, "mnuAvgUsTimesVs", "<u' v'>");
    mnuTu = action(mnuStatistics, "mnuTu", "&Turbulenzgrad und -produktion");
    mnuDissipation =
        action(mnuStatistics, "mnuDissipation", "Energie&dissipationsrate (isotr. Turb.)");
    // The statistics windows wire these entries; until then they do nothing.
    for (QAction* a : {mnuEditCollection, mnuAverage, mnuStdDeviation, mnuAvgUsAndVs,
                       mnuAvgUsTimesVs, mnuTu, mnuDissipation})
        a->setEnabled(false);

    mnuHelpMenu = menuBar()->addMenu(Text("&?"));
    mnuHelpMenu->setObjectName("mnuHelpMenu");
    mnuShowHelp = action(mnuHelpMenu, "mnuShowHelp", "&Inhalt");
    mnuHelpIndex = action(mnuHelpMenu, "mnuHelpIndex", "Inde&x");
    mnuSep2 = separator(mnuHelpMenu, "mnuSep2");
    mnuAbout = action(mnuHelpMenu, "mnuAbout", "&Über das Programm");
}

void frmMain::connectHandlers() {
    // clicked and triggered carry a checked flag, which Qt drops because these handlers take no
    // argument.
    connect(cmdOk, &QPushButton::clicked, this, &frmMain::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMain::cmdCancel_Click);
    connect(Drive, &ui::DriveListBox::driveChanged, this, &frmMain::Drive_Change);
    connect(Directory, &ui::DirListBox::pathChanged, this, &frmMain::Directory_Change);
    connect(Directory, &ui::DirListBox::mouseReleased, this, &frmMain::Directory_MouseUp);
    connect(Files, &ui::FileListBox::mouseReleased, this, &frmMain::Files_MouseUp);
    connect(mnuOpenMacroList, &QAction::triggered, this, &frmMain::mnuOpenMacroList_Click);
    connect(mnuSaveMacroList, &QAction::triggered, this, &frmMain::mnuSaveMacroList_Click);
    connect(mnuShowHelp, &QAction::triggered, this, &frmMain::mnuShowHelp_Click);
    connect(mnuHelpIndex, &QAction::triggered, this, &frmMain::mnuHelpIndex_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    // The statistics entries are connected outside this class. They get the folder and file lists
    // themselves and not their present content, so a later choice of files can be seen there.
    ConnectStatisticsMenu(program_, *this,
                          {mnuEditCollection, mnuAverage, mnuStdDeviation, mnuAvgUsAndVs,
                           mnuAvgUsTimesVs, mnuTu, mnuDissipation},
                          *Directory, *Files);
}

void frmMain::cmdOk_Click() {
    // Without a run the lists are not read again.
    if (!StartRun(program_, Files->path(), Files->selectedNames())) return;
    Directory->refresh();
    Files->refresh();
}

// Ends the program at once, without the close question.
void frmMain::cmdCancel_Click() {
    // Must be set before close(), which calls closeEvent at once.
    closingByProgram_ = true;
    close();
}

void frmMain::Drive_Change() {
    std::string drive = Drive->drive();
    // Nothing to do when the shown folder already lies on this drive. This also ends the round
    // trip that starts when Directory_Change sets the drive.
    if (drive == DriveOfFolder(Directory->path())) return;
    // operator[] adds an empty entry for a drive not visited yet, so the function then receives an
    // empty folder. For a drive visited before it receives the folder last shown there.
    auto folder = FolderAfterDriveChange(program_.ui, drive, lastFolderOnDrive_[drive]);
    // With no folder to go to, or one that can't be opened, Directory keeps its path and Drive is
    // set back to match it. On success the path change brings the rest in line.
    if (!folder || !Directory->setPath(*folder)) Drive->showDriveOf(Directory->path());
}

void frmMain::Directory_Change() {
    const std::string& folder = Directory->path();
    // The files follow first, then the drive. The folder is noted under its drive last, so that
    // returning to that drive can lead back here.
    Files->setPath(folder);
    Drive->showDriveOf(folder);
    lastFolderOnDrive_[DriveOfFolder(folder)] = folder;
}

void frmMain::Directory_MouseUp(Qt::MouseButton button) {
    // A right click reads the folders again, to pick up changes made outside the program.
    if (button == Qt::RightButton) Directory->refresh();
}

void frmMain::Files_MouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) Files->refresh();
}

void frmMain::mnuOpenMacroList_Click() {
    OpenMacroListFromMenu(program_, Directory->path());
}

void frmMain::mnuSaveMacroList_Click() {
    SaveMacroListFromMenu(program_, Directory->path());
}

void frmMain::mnuShowHelp_Click() {
    ShowHelpContents(program_.ui, helpFile_);
}

void frmMain::mnuHelpIndex_Click() {
    ShowHelpIndex(program_.ui, helpFile_);
}

void frmMain::mnuAbout_Click() {
    ShowAbout(program_.ui);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false when
    // the whole window is not shown. A visible bar therefore means a running computation even
    // then.
    if (!closingByProgram_ && !ProgressBar->isHidden()) {
        if (!ConfirmEndDuringStatistics(program_.ui)) {
            // Refused: the window stays open and the computation goes on, since `confirmed` is
            // still false.
            event->ignore();
            return;
        }
        statistics_->confirmed = true; // the computation stops without writing its result
    }
    event->accept();
    // Asks the event loop to end instead of waiting for the last window to close.
    QCoreApplication::quit();
}

} // namespace marovane
