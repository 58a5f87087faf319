/*
 * Checks the start of a macro run: the refusals before it, the work folder and selection it
 * stores, and the files it writes. Each test builds a macro with command(), creates its input with
 * fieldFile() where files are needed, and calls StartRun. A refused start must return false and
 * leave the progress window unshown.
 */
#include "macro/StartRun.h"

#include "fields/Additional.h"
#include "fields/files/KrdFile.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

// Deriving from the fixture as well lets the tests use program, ui and dir directly. GoogleTest
// builds a new object for each test, so macro, files and boxes start fresh.
struct StartRunTest : ::testing::Test, test::Fixture {
    void command(double id, std::string postfix = {}) {
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        // Only this command gets the two name parts here: with the postfix "_f", a.krd is written
        // as a_f.krd.
        if (id == 10001) {
            event->add("Prefix", std::string());
            event->add("Postfix", postfix);
        }
        program.macro.append(event);
    }
    // A small valid field file written by the program's own writer.
    void fieldFile(const std::string& name) {
        test::FillField(program.field, 4, 3, [](int i, int j) {
            return test::PointValue{i * 0.5, j * 0.25};
        });
        SaveVectorField(program, dir.file(name));
        // Saving may have written to the log, and the tests look only at what the run itself logs.
        program.log.clear();
    }
    void expectRefusal(const char* text) {
        // Must be an ASSERT, since the lines below index the first box.
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, text);
        EXPECT_EQ(ui.boxes[0].title, "Marovane");
        EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Information);
        EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
        EXPECT_EQ(ui.progress.showCount, 0);
    }
};

TEST_F(StartRunTest, WithoutSelectionRefusesEvenWhenTheMacroIsEmpty) {
    // The macro is empty too, so this also fixes the order of the checks: the missing selection is
    // reported first, and alone.
    EXPECT_FALSE(StartRun(program, dir.path(), {}));
    expectRefusal("Sie müssen mindestens eine Datei auswählen!");
    EXPECT_EQ(program.run.SelectedFileCount, 0);
}

TEST_F(StartRunTest, WithSelectionAndEmptyMacroRefuses) {
    fieldFile("a.krd");
    EXPECT_FALSE(StartRun(program, dir.path(), {"a.krd"}));
    expectRefusal("Sie müssen wenigstens einen Makrobefehl wählen!");
}

TEST_F(StartRunTest, WorkFolderEndsInExactlyOneSeparator) {
    struct Case {
        const char* folder;
        const char* work;
    } cases[] = {
        {"/daten/messung", "/daten/messung/"}, {"/daten/messung/", "/daten/messung/"}, {"/", "/"}};
    // A separator is added only where none is there, so the root "/" does not become "//".
    for (const auto& c : cases)
        EXPECT_EQ(WorkFolderOf(c.folder), c.work) << c.folder;
}

TEST_F(StartRunTest, StoresTheSelectionInTheGivenOrderAndRuns) {
    fieldFile("b.krd");
    fieldFile("a.krd");
    command(40101);
    command(10001, "_f");
    // Emptied so that the check below can only pass if StartRun sets the folder itself.
    program.run.WorkFolder.clear();
    EXPECT_TRUE(StartRun(program, dir.path(), {"b.krd", "a.krd"}));
    EXPECT_EQ(program.run.WorkFolder, dir.path() + "/");
    ASSERT_EQ(program.run.SelectedFileCount, 2);
    // The selected names are counted from 1.
    EXPECT_EQ(program.run.SelectedFileNames(1), "b.krd");
    EXPECT_EQ(program.run.SelectedFileNames(2), "a.krd");
    EXPECT_TRUE(FileExists(dir.file("a_f.krd")));
    EXPECT_TRUE(FileExists(dir.file("b_f.krd")));
    EXPECT_EQ(ui.progress.showCount, 1);
    EXPECT_EQ(ui.logWindowShows, 1);
    EXPECT_TRUE(ui.mainWindowVisible);
    EXPECT_NE(ui.shownLog.find(CenterText("b.krd")), std::string::npos);
    EXPECT_NE(ui.shownLog.find(CenterText("Makro-Ausführung erfolgreich beendet")),
              std::string::npos);
}

TEST_F(StartRunTest, RefusedChecksStartNoRun) {
    command(40101);
    // Answers the error box about the file that does not exist, which ends the checks before the
    // run.
    ui.boxAnswers.push_back(ui::Answer::Abort);
    EXPECT_FALSE(StartRun(program, dir.path(), {"fehlt.krd"}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Marovane  -  Fehler im Makro");
    EXPECT_EQ(ui.progress.showCount, 0);
    EXPECT_EQ(ui.logWindowShows, 0);
}

} // namespace
} // namespace marovane
