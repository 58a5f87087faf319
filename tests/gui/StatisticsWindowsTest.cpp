/*
 * Runs the statistics commands from the main window's menu, with real file dialogs and a real
 * collection viewer, and checks the files, lists and boxes they leave behind. Where a test needs a
 * collection, collect() builds it beforehand with a separate Program. Several dialogs can follow
 * one another inside a single blocking trigger(), so a handler arms the next one before it closes
 * its own dialog. The handlers store what they see in locals of the test, and most of the
 * comparisons follow once trigger() has returned.
 */
#include "fields/files/FieldLoader.h"
#include "macro/qt/frmMain.h"
#include "statistics/CollectCommand.h"
#include "statistics/qt/frmShowCollection.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/ScriptedUi.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/FileListBox.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

struct StatisticsWindowsTest : ::testing::Test {
    test::TempFolder dir, logFolder;
    test::BoxQueueUi ui;
    Program program{ui};
    frmMain window{program, ""};

    StatisticsWindowsTest() {
        ui.attach(program, &window, &window.statisticsProgress());
        // The work folder is kept apart from the folder that the window lists.
        program.run.WorkFolder = logFolder.path() + "/";
        window.Directory->setPath(dir.path());
        window.show();
    }

    // A collection of the fields a.krd, b.krd, ... gathered by the collect command.
    std::string collect(const std::string& name, int fields) {
        // A program and an interface of their own keep the preparation out of ui.boxes, whose
        // exact number the tests check.
        ui::ScriptedUi quiet;
        Program scratch(quiet);
        scratch.run.WorkFolder = logFolder.path() + "/";
        std::string collection = dir.file(name);
        for (int k = 0; k < fields; ++k) {
            // Field number k gets the letter 'a' + k, so 3 fields give a.krd, b.krd and c.krd.
            std::string field = dir.file(std::string(1, char('a' + k)) + ".krd");
            test::WriteFieldFile(field, k + 1);
            // Loading has to come first: the collect call is given no field name and takes the
            // field that scratch holds at that moment.
            LoadVectorField(scratch, field);
            CollectVectorField(scratch, collection);
        }
        return collection;
    }
};

// Chooses `path` in the file dialog that appears next; `then` is armed before it closes.
void ChooseInFileDialog(const std::string& path, std::string* proposal = nullptr,
                        std::function<void()> then = {}) {
    // Captures by value, because the handler runs after this function has returned and references
    // to its parameters would dangle. What `proposal` points to must live until then.
    test::WhenModalShown([=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Has to be read before selectFile() below replaces the name proposed by the program.
        if (proposal && !dialog->selectedFiles().isEmpty())
            *proposal = dialog->selectedFiles().first().toStdString();
        if (then) then();
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST_F(StatisticsWindowsTest, MeanFromTheMenuAppearsInTheFileList) {
    std::string collection = collect("Serie.col", 2);
    std::string proposal;
    bool menuGreyedMeanwhile = false;
    // Two dialogs follow each other: the outer handler chooses the collection, the inner one the
    // name of the result. The inner one runs while the computation is under way, which is when the
    // menu entries must be disabled.
    ChooseInFileDialog(collection, nullptr, [&] {
        ChooseInFileDialog(dir.file("SerieAVG.krd"), &proposal, [&] {
            menuGreyedMeanwhile = !window.mnuAverage->isEnabled() &&
                                  !window.mnuDissipation->isEnabled() &&
                                  !window.mnuEditCollection->isEnabled();
        });
    });
    EXPECT_TRUE(window.mnuAverage->isEnabled());
    window.mnuAverage->trigger();

    // The proposed name comes from the collection's: Serie.col leads to SerieAVG.krd.
    EXPECT_EQ(proposal, dir.file("SerieAVG.krd"));
    EXPECT_TRUE(menuGreyedMeanwhile); // no second computation can start inside this one
    EXPECT_TRUE(window.mnuAverage->isEnabled());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].title, "Marovane - Mittelwert berechnen");
    EXPECT_EQ(ui.boxes[1].title, "Marovane - Mittelwert berechnen");
    EXPECT_TRUE(test::Exists(dir.file("SerieAVG.krd")));
    std::vector<std::string> names = test::ListedNames(*window.Files);
    EXPECT_NE(std::find(names.begin(), names.end(), "SerieAVG.krd"), names.end());
    EXPECT_TRUE(window.ProgressBar->isHidden());
    EXPECT_FALSE(window.cmdOk->isHidden());
    EXPECT_FALSE(window.cmdCancel->isHidden());
}

TEST_F(StatisticsWindowsTest, ViewerListsAndRemovesSelectedEntries) {
    std::string collection = collect("Serie.col", 3);
    const auto sizeBefore = std::filesystem::file_size(collection);
    std::vector<std::string> listed, afterRemoval;
    std::string info;
    int selectedAfterResize = -1;
    bool seen = false;
    ChooseInFileDialog(collection, nullptr, [&] {
        test::WhenModalShown([&](QWidget* w) {
            auto* viewer = qobject_cast<frmShowCollection*>(w);
            ASSERT_NE(viewer, nullptr);
            seen = true;
            EXPECT_EQ(viewer->windowTitle().toStdString(),
                      "Marovane - Inhalt der Kollektion einsehen und bearbeiten");
            EXPECT_EQ(viewer->lblInfo->text().toStdString(), "Liste der gesammelten Dateien:");
            EXPECT_EQ(viewer->cmdDelete->text().toStdString(), "&Entfernen");
            EXPECT_EQ(viewer->cmdOk->text().toStdString(), "&Ok");
            EXPECT_EQ(viewer->cmdOk->toolTip().toStdString(),
                      "Schließt dieses Fenster und kehrt zum Hauptfenster zurück.");
            for (int k = 0; k < viewer->lstCollectedFiles->count(); ++k)
                listed.push_back(viewer->lstCollectedFiles->item(k)->text().toStdString());
            viewer->lstCollectedFiles->item(0)->setSelected(true);
            viewer->cmdDelete->click(); // the question's default button is Yes
            for (int k = 0; k < viewer->lstCollectedFiles->count(); ++k)
                afterRemoval.push_back(viewer->lstCollectedFiles->item(k)->text().toStdString());
            info = viewer->lblCollectionInfo->text().toStdString();
            // Selects an entry again, so that the resize has a selection to clear; the count read
            // afterwards must be 0.
            viewer->lstCollectedFiles->item(1)->setSelected(true);
            viewer->resize(viewer->width() + 40, viewer->height());
            selectedAfterResize = int(viewer->lstCollectedFiles->selectedItems().size());
            viewer->cmdOk->click();
        });
    });
    window.mnuEditCollection->trigger();

    // Shows that the viewer's handler really ran; without it the lists compared below would just
    // be empty.
    ASSERT_TRUE(seen);
    EXPECT_EQ(listed,
              (std::vector<std::string>{dir.file("a.krd"), dir.file("b.krd"), dir.file("c.krd")}));
    // The last entry moves into the place of the removed one: a, b, c without a becomes c, b.
    EXPECT_EQ(afterRemoval, (std::vector<std::string>{dir.file("c.krd"), dir.file("b.krd")}));
    EXPECT_EQ(info, "Name der Kollektion:  " + collection +
                        "\nInhalt:  2 Vektorfelder gesammelt\nGröße der Vektorfelder:  5 x 4");
    EXPECT_EQ(selectedAfterResize, 0);
    // With integer division this is 128 + 320 + 2 + 1 = 451 bytes for a field of 5 x 4, and the
    // file must shrink by exactly that much.
    const auto record = 128 + 16 * 5 * 4 + 20 / 8 + 1;
    EXPECT_EQ(std::filesystem::file_size(collection), sizeBefore - record);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Wollen sie diese 1 Datei wirklich entfernen?");
}

TEST_F(StatisticsWindowsTest, ViewerNeverAppearsWhenTheFileChoiceIsCancelled) {
    bool viewerShown = false;
    test::WhenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Armed before the rejection, so that a viewer opened right after the cancelled choice
        // would be caught. The handler closes whatever appears, since trigger() would otherwise
        // stay blocked.
        test::WhenModalShown(
            [&](QWidget* next) {
                viewerShown = qobject_cast<frmShowCollection*>(next) != nullptr;
                next->close();
            },
            500);
        static_cast<QDialog*>(dialog)->reject();
    });
    window.mnuEditCollection->trigger();
    // 600 ms outlast the 500 given to the inner watch, whose handler refers to a local of this
    // test.
    QTest::qWait(600); // the watch for a viewer ends inside this test
    EXPECT_FALSE(viewerShown);
    EXPECT_TRUE(ui.boxes.empty());
}

} // namespace
} // namespace marovane
