/*
 * Runs CheckBeforeRun on small macros and checks its result together with the message boxes it
 * raised. A test selects files, appends macro events, queues the answers for the boxes and then
 * makes the call. The counting drive lambdas also show how far the checks got. The order they pin
 * down is selected files, buffer file, CD question and last the free space, and an Abort or a
 * refusal keeps the later steps from running.
 */
#include "macro/Checks.h"

#include "fields/system/DiskSpace.h"
#include "tests/TestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace marovane {
namespace {

// Begins with the closing quote, so an expected text is the lead-in with its opening quote, then
// the path, then this tail.
constexpr const char* NotThere =
    "' kann nicht geöffnet werden!\nDatei nicht vorhanden, beschädigt oder wird bereits verwendet.";

// The drive lambdas capture this and read freeBytes and onCd when they are called, so even a box
// answer can change the drive while CheckBeforeRun is still running. The default of 2^40 free
// bytes keeps the space check quiet until a test lowers it.
struct ChecksTest : ::testing::Test, test::Fixture {
    int freeQueries = 0, cdQueries = 0;
    std::int64_t freeBytes = std::int64_t{1} << 40;
    bool onCd = false;
    DriveQueries drive{[this](const std::string&) {
                           ++freeQueries;
                           return freeBytes;
                       },
                       [this](const std::string&) {
                           ++cdQueries;
                           return onCd;
                       }};

    // SelectedFileNames counts from 1 and is sized with dim before it is filled, while names
    // counts from 0. With create false the names are entered but no files are written for them.
    void select(std::vector<std::string> names, bool create = true) {
        program.run.SelectedFileCount = static_cast<int>(names.size());
        program.run.SelectedFileNames.dim(program.run.SelectedFileCount);
        for (int i = 1; i <= program.run.SelectedFileCount; ++i) {
            program.run.SelectedFileNames(i) = names[static_cast<std::size_t>(i - 1)];
            if (create) test::WriteBytes(dir.file(names[static_cast<std::size_t>(i - 1)]), "x");
        }
    }
    // Adds to what the macro already holds, so calling it twice with one id gives two events. The
    // file name is used for id 20002 and ignored for the others.
    void command(double id, const std::string& fileName = {}) {
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        if (id == 20002) event->add("FileName", fileName);
        program.macro.append(event);
    }
    // Both amounts are passed as text so that a test also fixes how the number is written, for
    // example "1.5" or ".5".
    std::string lowSpaceText(const std::string& needed, const std::string& free) {
        return "Auf dem Laufwerk " + DriveOfFolder(program.run.WorkFolder) +
               ": ist eventuell zu wenig Speicherplatz frei!\n      Benötigt: " + needed +
               " KB  (etwa)\n      Vorhanden: " + free +
               " KB\n\nWenn die zu speichernden Dateien keine alten Dateien ersetzen, sondern "
               "vollkommen neu angelegt werden, können eventuell nicht alle Dateien gespeichert "
               "werden!Sie sollten erst etwas Speicherplatz freimachen!";
    }
};

// a.krd is both a selected file and the buffer file of 20002, so both existence checks meet a file
// that is there.
TEST_F(ChecksTest, PresentFilesAndNoOutputPassWithoutAskingTheDrive) {
    select({"a.krd", "b.krd"});
    command(20002, dir.file("a.krd"));
    command(40101);
    onCd = true; // a macro that writes nothing may run from a CD
    freeBytes = 0;
    EXPECT_TRUE(CheckBeforeRun(program, drive));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(cdQueries, 0);
    EXPECT_EQ(freeQueries, 1); // measured, but nothing is needed
}

// Retry looks for the file again: two Retry answers with the file still missing and then Ignore
// give three boxes, while a Retry that comes after the file was created passes with one.
TEST_F(ChecksTest, MissingSelectedFileAsksAbortRetryIgnore) {
    struct Case {
        std::vector<ui::ScriptedUi::BoxScript> answers;
        bool result;
        std::size_t boxes;
    };
    std::string missing = dir.file("fehlt.krd");
    auto createThenRetry = [missing](const ui::MessageBoxRequest&) {
        test::WriteBytes(missing, "x");
        return ui::Answer::Retry;
    };
    const std::vector<Case> cases = {
        {{ui::Answer::Abort}, false, 1},
        {{ui::Answer::Ignore}, true, 1},
        {{ui::Answer::Retry, ui::Answer::Retry, ui::Answer::Ignore}, true, 3},
        {{createThenRetry}, true, 1},
    };
    for (const Case& c : cases) {
        std::remove(missing.c_str());
        ui.boxes.clear();
        ui.boxAnswers.assign(c.answers.begin(), c.answers.end());
        select({"da.krd", "fehlt.krd"});
        // Must follow select, which has just written this file along with da.krd.
        std::remove(missing.c_str());
        command(10000);
        EXPECT_EQ(CheckBeforeRun(program, drive), c.result);
        ASSERT_EQ(ui.boxes.size(), c.boxes);
        const ui::MessageBoxRequest& box = ui.boxes[0];
        EXPECT_EQ(box.text, "Die Datei '" + program.run.WorkFolder + "fehlt.krd" + NotThere);
        EXPECT_EQ(box.title, "Marovane  -  Fehler im Makro");
        EXPECT_EQ(box.icon, ui::Icon::Exclamation);
        EXPECT_EQ(box.buttons, ui::Buttons::AbortRetryIgnore);
    }
}

// The buffer name is given with two trailing blanks, and the box is expected to show it without
// them.
TEST_F(ChecksTest, BufferFileBoxComesAfterTheSelectedFilesAndAbortStopsBeforeTheDrive) {
    select({"weg.krd"}, false);
    command(10001);
    command(20002, dir.file("buffer.krd") + "  ");
    ui.boxAnswers = {ui::Answer::Ignore, ui::Answer::Abort};
    EXPECT_FALSE(CheckBeforeRun(program, drive));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "Die Datei '" + program.run.WorkFolder + "weg.krd" + NotThere);
    EXPECT_EQ(ui.boxes[1].text,
              "Die in den Buffer einzuladende Datei '" + dir.file("buffer.krd") + NotThere);
    EXPECT_EQ(ui.boxes[1].title, "Marovane  -  Fehler im Makro");
    EXPECT_EQ(freeQueries + cdQueries, 0);
}

// freeQueries stays 0 because the CD refusal ends the check before the space is measured. The box
// has only an Ok button, so the user can't choose to go on.
TEST_F(ChecksTest, OutputOnACdIsRefused) {
    select({"a.krd"});
    command(10104);
    onCd = true;
    EXPECT_FALSE(CheckBeforeRun(program, drive));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Dateien, die sich auf einer CD befinden, können nicht bearbeitet werden!");
    EXPECT_EQ(ui.boxes[0].title, "Marovane  -  Fehler im Makro");
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(freeQueries, 0);
}

TEST_F(ChecksTest, LowSpaceBoxShowsNeededAndFreeKilobytes) {
    select({"a.krd", "b.krd"});
    command(10001);
    // The total is 2 files x 490 = 980 KB, so 10001 adds nothing to it.
    command(10301); // 490 KB per file, 980 for both
    freeBytes = 100 * 1024;
    ui.boxAnswers = {ui::Answer::Ignore};
    EXPECT_TRUE(CheckBeforeRun(program, drive));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, lowSpaceText("980", "100"));
    EXPECT_EQ(ui.boxes[0].title, "Marovane  -  Wenig Festplattenspeicher");
    EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::AbortRetryIgnore);
}

// 1536 bytes are shown as 1536 / 1024 = 1.5 KB. The first Retry measures the same amount again and
// brings the second box. The second answer raises the free space to exactly the 1000 KB needed,
// which is enough, so no third box appears.
TEST_F(ChecksTest, LowSpaceRetryMeasuresAgain) {
    select({"a.krd"});
    command(10101);
    command(10101); // a command twice counts twice: 1000 KB
    freeBytes = 1536;
    auto freeUp = [this](const ui::MessageBoxRequest&) {
        freeBytes = 1000 * 1024;
        return ui::Answer::Retry;
    };
    ui.boxAnswers = {ui::Answer::Retry, freeUp};
    EXPECT_TRUE(CheckBeforeRun(program, drive));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, lowSpaceText("1000", "1.5"));
    EXPECT_EQ(ui.boxes[1].text, lowSpaceText("1000", "1.5"));

    // The selection and both events are still in place, so 1000 KB are needed again. 512 bytes are
    // half a kilobyte, written without a leading zero.
    ui.boxes.clear();
    freeBytes = 512;
    ui.boxAnswers = {ui::Answer::Abort};
    EXPECT_FALSE(CheckBeforeRun(program, drive));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, lowSpaceText("1000", ".5"));
}

// Leaves out the drive argument, so the fixture's lambdas are not used and the result depends on
// the machine that runs the test.
TEST_F(ChecksTest, RealDriveOfATempFolderIsNoCdAndHasRoom) {
    select({"a.krd"});
    command(10001);
    EXPECT_TRUE(CheckBeforeRun(program));
    EXPECT_TRUE(ui.boxes.empty());
}

} // namespace
} // namespace marovane
