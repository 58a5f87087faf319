/*
 * Checks the main window as a user works with it: its texts and menus, the drive, folder and file
 * lists, the rules for starting and closing, and the macro list with its file menu. Each test gets
 * its own temporary folder, program and window from one fixture, acts on widgets or on the macro,
 * and then compares widget state and the message boxes collected in `ui`. Choosing a folder
 * carries on to the file list. Files written by a test appear after a refresh, so that has to come
 * before rows are selected.
 */
#include "macro/qt/frmMain.h"

#include "fields/system/DiskSpace.h"
#include "macro/EventText.h"
#include "macro/MacroFile.h"
#include "macro/qt/MacroListView.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/DriveListBox.h"
#include "ui/qt/FileListBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

// The order of the members matters: dir and ui are built before the program and the window that
// depend on them, and are destroyed after them.
struct MainWindowTest : ::testing::Test {
    test::TempFolder dir;
    test::BoxQueueUi ui;
    Program program{ui};
    frmMain window{program, ""};

    MainWindowTest() {
        // ui exists before the window does, so the window and its progress display can be handed
        // over only here, once the members are built.
        ui.attach(program, &window, &window.statisticsProgress());
        // The file list follows this folder, so the tests can call Files->refresh() without naming
        // a path.
        window.Directory->setPath(dir.path());
        window.show();
    }
    // Adds to the present selection. Each row must exist in the list as last read, because item()
    // returns null for a row out of range.
    void selectRows(std::initializer_list<int> rows) {
        for (int row : rows)
            window.Files->item(row)->setSelected(true);
    }
    std::vector<std::string> menuTexts(QMenu* menu) {
        std::vector<std::string> texts;
        // A separator has no text of its own, so it is written as "-" to make its place in the
        // menu part of the comparison.
        for (QAction* a : menu->actions())
            texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        return texts;
    }
};

TEST_F(MainWindowTest, ControlsAndMenusCarryTheirGermanTexts) {
    EXPECT_EQ(window.windowTitle().toStdString(), "Marovane");
    EXPECT_EQ(window.fraMacroList->title().toStdString(), "Auszuführendes Makro");
    EXPECT_EQ(window.fraFileList->title().toStdString(), "Auswahl der zu bearbeitenden Dateien");
    EXPECT_EQ(window.cmdNewMacroEvent->text().toStdString(), "Befehl &einfügen");
    EXPECT_EQ(window.cmdEditMacroEvent->text().toStdString(), "&Parameter bearbeiten");
    EXPECT_EQ(window.cmdDeleteMacroEvent->text().toStdString(), "Befehl &löschen");
    EXPECT_TRUE(window.cmdMoveUp->text().isEmpty());
    EXPECT_EQ(window.cmdMoveUp->toolTip().toStdString(),
              "Verschiebt markierten Makrobefehl einen Eintrag nach oben");
    EXPECT_EQ(window.cmdMoveDown->toolTip().toStdString(),
              "Verschiebt markierten Makrobefehl einen Eintrag nach unten");
    for (QPushButton* b : {window.cmdNewMacroEvent, window.cmdEditMacroEvent,
                           window.cmdDeleteMacroEvent, window.cmdMoveUp, window.cmdMoveDown})
        EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(window.lblDrive->text().toStdString(), "Laufwerksauswahl:");
    EXPECT_EQ(window.lblPath->text().toStdString(), "Verzeichnisauswahl:");
    EXPECT_EQ(window.lblFile->text().toStdString(), "Vorhandene Dateien (*.KRD; *.VEC; *.DAT):");
    EXPECT_EQ(window.cmdOk->text().toStdString(), "&Start");
    EXPECT_EQ(window.cmdCancel->text().toStdString(), "&Abbrechen");
    EXPECT_TRUE(window.ProgressBar->isHidden());

    std::vector<std::string> top;
    for (QAction* a : window.menuBar()->actions())
        top.push_back(a->text().toStdString());
    EXPECT_EQ(top, (std::vector<std::string>{"&Datei", "&Statistik", "&?"}));
    EXPECT_EQ(menuTexts(window.mnuFile),
              (std::vector<std::string>{"&Makro öffnen", "M&akro speichern"}));
    EXPECT_EQ(menuTexts(window.mnuStatistics),
              (std::vector<std::string>{"Kollektion einsehen und bearbeiten", "-", "&Mittelwert",
                                        "&Standardabweichung", "<u' ²>  und  <v' ²>", "<u' v'>",
                                        "&Turbulenzgrad und -produktion",
                                        "Energie&dissipationsrate (isotr. Turb.)"}));
    EXPECT_EQ(menuTexts(window.mnuHelpMenu),
              (std::vector<std::string>{"&Inhalt", "Inde&x", "-", "&Über das Programm"}));
}

TEST_F(MainWindowTest, FileListShowsFieldFilesAndGivesTheSelectionInListOrder) {
    for (const char* name : {"c.dat", "a.krd", "B.VEC", "notiz.txt", "e.KRD", "d.Dat"})
        test::WriteFile(dir.file(name), "x");
    window.Files->refresh();
    // The order ignores case: B.VEC comes after a.krd, where plain character codes would put it
    // first. The same goes for the filter, which keeps e.KRD and d.Dat and drops notiz.txt.
    EXPECT_EQ(test::ListedNames(*window.Files),
              (std::vector<std::string>{"a.krd", "B.VEC", "c.dat", "d.Dat", "e.KRD"}));
    // Selected in the order 4, 0, 2, the names still come back as rows 0, 2, 4, because
    // selectedNames goes by the list and not by the clicks.
    selectRows({4, 0, 2});
    EXPECT_EQ(window.Files->selectedNames(), (std::vector<std::string>{"a.krd", "c.dat", "e.KRD"}));
    EXPECT_EQ(window.Drive->drive(), DriveOfFolder(dir.path()));
}

TEST_F(MainWindowTest, RightButtonRereadsTheLists) {
    // Reads the folder while it is still empty, so that the file and the subfolder made next are
    // unknown to both lists until one of them is reread.
    window.Files->refresh();
    std::filesystem::create_directory(dir.file("neu"));
    test::WriteFile(dir.file("spaet.krd"), "x");
    // Sends a release without a press, which is enough to set off the rereading. sendEvent
    // delivers at once, so the event may live on the stack.
    auto release = [](QWidget* target, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    release(window.Files->viewport(), Qt::LeftButton);
    EXPECT_TRUE(test::ListedNames(*window.Files).empty());
    release(window.Files->viewport(), Qt::RightButton);
    EXPECT_EQ(test::ListedNames(*window.Files), (std::vector<std::string>{"spaet.krd"}));
    auto hasFolder = [&](const char* name) {
        return !window.Directory->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    };
    // The right click on the file list has not touched the folder tree; each list rereads itself.
    EXPECT_FALSE(hasFolder("neu"));
    release(window.Directory->viewport(), Qt::RightButton);
    EXPECT_TRUE(hasFolder("neu"));
}

TEST_F(MainWindowTest, ChoosingAFolderFillsTheFileList) {
    std::filesystem::create_directory(dir.file("unter"));
    test::WriteFile(dir.file("unter/feld.vec"), "x");
    window.Directory->refresh();
    auto items = window.Directory->findItems("unter", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    // Emitted by hand, since the mouse gesture that activates an item depends on the platform's
    // style. No refresh follows: the file list must fill from this signal alone.
    emit window.Directory->itemActivated(items[0], 0);
    EXPECT_EQ(window.Directory->path(), dir.file("unter"));
    EXPECT_EQ(window.Files->path(), dir.file("unter"));
    EXPECT_EQ(test::ListedNames(*window.Files), (std::vector<std::string>{"feld.vec"}));
}

TEST_F(MainWindowTest, DriveThatCannotBeReadIsNotReady) {
    window.Drive->addItem(QString::fromStdString(dir.file("kein-laufwerk")));
    int index = window.Drive->count() - 1;
    window.Drive->setCurrentIndex(index);
    // setCurrentIndex from code does not emit activated, which Qt keeps for a choice by the user,
    // so the test sends it itself.
    emit window.Drive->activated(index);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Laufwerk nicht bereit!");
    EXPECT_EQ(ui.boxes[0].title, "Fehler");
    // The failed choice changes nothing for good: the folder stays, and the drive box goes back
    // from the added entry to the drive of that folder.
    EXPECT_EQ(window.Directory->path(), dir.path());
    EXPECT_EQ(window.Drive->drive(), DriveOfFolder(dir.path()));
}

TEST_F(MainWindowTest, StartRefusesWithoutFilesOrCommands) {
    test::WriteFieldFile(dir.file("a.krd"), 1);
    window.Files->refresh();
    // Both files and commands are missing at this click, yet one box appears, the one about files.
    // The second click has a file selected and so reaches the check for commands.
    window.cmdOk->click();
    selectRows({0});
    window.cmdOk->click();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "Sie müssen mindestens eine Datei auswählen!");
    EXPECT_EQ(ui.boxes[1].text, "Sie müssen wenigstens einen Makrobefehl wählen!");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, HelpAndAboutEntries) {
    window.mnuShowHelp->trigger();
    window.mnuHelpIndex->trigger();
    window.mnuAbout->trigger();
    std::string helpFile = QApplication::applicationDirPath().toStdString() + "/Kalmorind.hlp";
    EXPECT_EQ(window.helpFile(), helpFile);
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[0].text, "Die Hilfedatei '" + helpFile + "' ist nicht vorhanden.");
    EXPECT_EQ(ui.boxes[1].text, ui.boxes[0].text);
    EXPECT_EQ(ui.boxes[2].text, "Marovane V1.0");
    EXPECT_EQ(ui.boxes[2].title, "Über das Programm");
}

TEST_F(MainWindowTest, CloseAsksOnlyWhileAStatisticsComputationRuns) {
    ui::StatisticsProgress& statistics = window.statisticsProgress();
    statistics.setStartButtonsVisible(false);
    statistics.showBar(4);
    EXPECT_FALSE(window.ProgressBar->isHidden());
    EXPECT_FALSE(window.ProgressBar->isTextVisible()) << "the bar shows no percentage, as a run's";
    EXPECT_TRUE(window.cmdOk->isHidden());
    EXPECT_TRUE(window.cmdCancel->isHidden());
    // The answers are used up in order: No keeps the window open at the first close, Yes lets the
    // second one through.
    ui.answers = {ui::Answer::No, ui::Answer::Yes};
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(statistics.closeConfirmed());
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(statistics.closeConfirmed());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].title, "Marovane - Beenden");

    // The confirmed close has hidden the window, so it is shown again. With the bar hidden and the
    // buttons back, closing adds no third box.
    window.show();
    statistics.hideBar();
    statistics.setStartButtonsVisible(true);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST_F(MainWindowTest, CancelButtonEndsWithoutTheQuestion) {
    window.statisticsProgress().showBar(4); // even with the bar shown, "&Abbrechen" asks nothing
    window.cmdCancel->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MainWindowTest, MacroFileMenuSavesAndOpensThroughTheFileDialog) {
    test::AddCommand(program, 20001);
    test::AddCommand(program, 40103);
    EXPECT_EQ(window.lstMacroList->count(), 2);
    std::string folderSeen;
    // Set up before the menu entry is triggered, because trigger does not return until the file
    // dialog has closed.
    test::WhenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        folderSeen = dialog->directory().absolutePath().toStdString();
        dialog->selectFile("versuch");
        // QFileDialog declares accept as protected. Through QDialog it is public, and the virtual
        // call still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    window.mnuSaveMacroList->trigger();
    EXPECT_EQ(folderSeen, dir.path());
    // The name was given as "versuch"; saving added the ending.
    ASSERT_TRUE(test::Exists(dir.file("versuch.mak")));

    // Empties the macro, so that the two lines found later can come only from the file.
    program.macro.replaceAll({});
    EXPECT_EQ(window.lstMacroList->count(), 0);
    test::WhenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(dir.file("versuch.mak")));
        static_cast<QDialog*>(dialog)->accept();
    });
    window.mnuOpenMacroList->trigger();
    ASSERT_EQ(window.lstMacroList->count(), 2);
    EXPECT_EQ(window.lstMacroList->item(1)->text().toStdString(), EventText(40103, true));
    EXPECT_TRUE(window.lstMacroList->selectedItems().isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MainWindowTest, MacroListFollowsTheMacroAndItsSelection) {
    test::AddCommand(program, 20001);
    test::AddCommand(program, 40101);
    window.lstMacroList->item(1)->setSelected(true);
    EXPECT_EQ(program.macro.lines().selectedLine(), 1);
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, 40001.0);
    program.macro.insertNewEvent(event); // before the selected line, nothing selected afterwards
    ASSERT_EQ(window.lstMacroList->count(), 3);
    EXPECT_EQ(window.lstMacroList->item(1)->text().toStdString(), EventText(40001, true));
    EXPECT_TRUE(window.lstMacroList->selectedItems().isEmpty());
    program.macro.lines().setSelectedLine(2);
    EXPECT_TRUE(window.lstMacroList->item(2)->isSelected());
    program.macro.remove(1);
    EXPECT_EQ(window.lstMacroList->count(), 2);
    EXPECT_EQ(window.lstMacroList->item(0)->text().toStdString(), EventText(40001, true));
    EXPECT_TRUE(window.lstMacroList->item(1)->isSelected());
}

} // namespace
} // namespace marovane
