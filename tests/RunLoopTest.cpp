/*
 * Calls RunMacro against a scripted user interface and compares the log it shows, the progress
 * window and the closing message with expected texts. The fixture copies two real fields into its
 * folder; a test then names files with select, appends events with command, scripts the clock, the
 * answers or the event pump on ui, and runs the macro. All of this must be set before RunMacro,
 * because the results are read after it returns or from inside the pump callback. Tests that loop
 * over cases build a fresh fixture for each, so that the log, macro and answers of one case cannot
 * reach the next.
 */
#include "macro/RunLoop.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/files/FieldLoader.h"
#include "fields/system/CodePage.h"
#include "macro/EventText.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

// Caption of the progress window once a file has failed; until then it is just "Fortschritt".
constexpr const char* Problems = "Fortschritt  (Fehler aufgetreten)";

// File titles and the closing message stand centred on lines of their own. Building them with
// CenterText keeps the expectations independent of the width used for centring.
std::string Line(const std::string& text) {
    return CenterText(text) + CrLf;
}

struct RunLoopTest : ::testing::Test, test::Fixture {
    RunLoopTest() {
        test::WriteBytes(dir.file("a.krd"),
                         test::ReadBytes(test::RealField("krd/cavity/day2a005000.krd")));
        test::WriteBytes(dir.file("b.krd"),
                         test::ReadBytes(test::RealField("krd/cavity/day2a005001.krd")));
    }
    // The program's array starts at 1, so names[0] goes to SelectedFileNames(1). The count comes
    // first because it gives the array its size.
    void select(std::vector<std::string> names) {
        program.run.SelectedFileCount = static_cast<int>(names.size());
        program.run.SelectedFileNames.dim(program.run.SelectedFileCount);
        for (int i = 1; i <= program.run.SelectedFileCount; ++i)
            program.run.SelectedFileNames(i) = names[static_cast<std::size_t>(i - 1)];
    }
    // `checked` counts only for ids 50001 to 50005; events with other ids carry just their id.
    void command(std::int32_t id, bool checked = true) {
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        if (id >= 50001 && id <= 50005) event->add("Checked", checked);
        program.macro.append(event);
    }
    // What the loader logs for a file, taken from a loader of its own.
    std::string loaderLog(const std::string& name) {
        test::Fixture other; // logs into a folder of its own
        // Loads by the same full path as the run, so that any path in the text agrees. It serves
        // for a missing file too: the result is then the loader's report of the failure.
        LoadVectorField(other.program, program.run.WorkFolder + name);
        return other.log();
    }
};

TEST_F(RunLoopTest, OneFileOneCommandLogsTitleCommandFinalLineAndDuration) {
    select({"a.krd"});
    command(50003);
    // The readings for start and end of the run: 1125.25 - 1000 = 125.25 s, that is 2 min and 5.25
    // s.
    ui.clock = {1000, 1125.25};
    RunMacro(program);
    std::string expected =
        Line("a.krd") + loaderLog("a.krd") + "'Vektorfeld anzeigen' eingeschaltet\r\n" +
        Line("Makro-Ausführung erfolgreich beendet") + "\r\nDauer: 2 min 5.25 s\r\n";
    EXPECT_EQ(ui.shownLog, expected);
    // The log file holds the same text in code page 1252, where an umlaut takes one byte instead
    // of the two it has in shownLog.
    EXPECT_EQ(test::ReadBytes(dir.file("Log.txt")), Utf8ToCp1252(expected));
    EXPECT_TRUE(program.log.pieces().empty()); // closing the log window discards the view
}

TEST_F(RunLoopTest, DurationLineInMinutesOrSecondsOrNotAtAll) {
    struct Case {
        double start, end;
        const char* line;
    };
    // From 60 s on the time is split into minutes and a rest; there are no hours, so 3600.75 s
    // gives 60 min .75 s. Numbers below 1 have no leading zero. If the end is not later than the
    // start there is no line at all: 2 - 86399 is negative, and 10 - 10 is zero.
    const Case cases[] = {
        {0, 125.25, "\r\nDauer: 2 min 5.25 s\r\n"},
        {0, 60, "\r\nDauer: 1 min 0 s\r\n"},
        {0, 59.9, "\r\nDauer: 59.9 s\r\n"},
        {100, 100.5, "\r\nDauer: .5 s\r\n"},
        {0, 3600.75, "\r\nDauer: 60 min .75 s\r\n"},
        {86399, 2, ""}, // past midnight
        {10, 10, ""},
    };
    for (const Case& c : cases) {
        test::Fixture fresh;
        // The fresh fixture has its own folder, but a.krd was copied into the folder of the outer
        // one.
        fresh.program.run.WorkFolder = program.run.WorkFolder;
        fresh.program.run.SelectedFileCount = 1;
        fresh.program.run.SelectedFileNames.dim(1);
        fresh.program.run.SelectedFileNames(1) = "a.krd";
        auto header = std::make_shared<MacroEvent>();
        // A menu header has no effect and logs nothing, so the macro has an entry without adding
        // text before the closing message.
        header->add(EventIdKey, std::int32_t{40000});
        fresh.program.macro.append(header);
        fresh.ui.clock = {c.start, c.end};
        RunMacro(fresh.program);
        // Where no duration is expected c.line is empty, so the log has to end with the closing
        // message itself. The size check below keeps the subtraction from wrapping round.
        std::string tail = Line("Makro-Ausführung erfolgreich beendet") + c.line;
        ASSERT_GE(fresh.ui.shownLog.size(), tail.size());
        EXPECT_EQ(fresh.ui.shownLog.substr(fresh.ui.shownLog.size() - tail.size()), tail)
            << c.start << " " << c.end;
    }
}

TEST_F(RunLoopTest, ProgressWindowShowsFileCommandAndCount) {
    // The second name begins with a space: the file is loaded under the name as it stands, while
    // the label and the log title show it trimmed.
    select({"a.krd", " b.krd"});
    test::WriteBytes(dir.file(" b.krd"), test::ReadBytes(dir.file("b.krd")));
    command(50001);
    command(12345);
    command(40000);
    std::vector<std::string> fileLabels;
    bool mainHiddenDuringRun = true;
    ui.onPumpEvents = [&] {
        fileLabels.push_back(ui.progress.fileLabel);
        // Once false it stays false, so one pump with the main window visible is enough to fail
        // the test.
        mainHiddenDuringRun = mainHiddenDuringRun && !ui.mainWindowVisible;
    };
    RunMacro(program);
    EXPECT_EQ(ui.progress.showCount, 1);
    EXPECT_EQ(ui.progress.maximum, 2);
    EXPECT_EQ(ui.progress.value, 2);
    EXPECT_FALSE(ui.progress.open);
    EXPECT_EQ(fileLabels.front(), "Aktuelle Datei (1 von 2):  a.krd");
    EXPECT_EQ(fileLabels.back(), "Aktuelle Datei (2 von 2):  b.krd");
    // Loading is a step with its own label, followed by one label for each command. The unknown id
    // 12345 and the header 40000 are announced as well, although they do nothing.
    std::vector<std::string> perFile = {"Laden der Orginaldatei", EventText(50001, true),
                                        "Unbekannt!!!", "'Berechnungen'-Menü"};
    std::vector<std::string> expected = perFile;
    expected.insert(expected.end(), perFile.begin(), perFile.end());
    EXPECT_EQ(ui.progress.eventLabels, expected);
    EXPECT_EQ(ui.progress.titles,
              std::vector<std::string>(2, "Marovane  -  Makro wird bearbeitet"));
    EXPECT_EQ(ui.progress.caption, "Fortschritt");
    EXPECT_TRUE(mainHiddenDuringRun);
    EXPECT_TRUE(ui.mainWindowVisible);
    EXPECT_EQ(ui.logWindowShows, 1);
    // Unknown ids and menu headers do nothing; the trimmed name heads the second file.
    std::string second = ui.shownLog.substr(ui.shownLog.find(Line("b.krd")));
    EXPECT_EQ(second, Line("b.krd") + loaderLog(" b.krd") + "'Header anzeigen' eingeschaltet\r\n" +
                          Line("Makro-Ausführung erfolgreich beendet"));
}

TEST_F(RunLoopTest, MinimisedWindowShowsPercentagesInItsTitle) {
    struct Case {
        int files;
        std::vector<std::string> titles;
    };
    // Title k shows k / files in percent, with halves rounded to the even number: 1 of 8 is 12.5
    // and gives 12, 3 of 8 is 37.5 and gives 38, 5 of 8 is 62.5 and gives 62. Thirds never end in
    // a half, so only the case with 8 files pins this rule.
    const Case cases[] = {
        {3, {"Marovane (33%)", "Marovane (67%)", "Marovane (100%)"}},
        {8,
         {"Marovane (12%)", "Marovane (25%)", "Marovane (38%)", "Marovane (50%)", "Marovane (62%)",
          "Marovane (75%)", "Marovane (88%)", "Marovane (100%)"}},
    };
    for (const Case& c : cases) {
        test::Fixture fresh;
        fresh.program.run.WorkFolder = program.run.WorkFolder;
        fresh.program.run.SelectedFileCount = c.files;
        fresh.program.run.SelectedFileNames.dim(c.files);
        for (int i = 1; i <= c.files; ++i)
            fresh.program.run.SelectedFileNames(i) = "a.krd";
        auto header = std::make_shared<MacroEvent>();
        header->add(EventIdKey, std::int32_t{10000});
        fresh.program.macro.append(header);
        fresh.ui.progress.minimised = true;
        RunMacro(fresh.program);
        EXPECT_EQ(fresh.ui.progress.titles, c.titles);
    }
}

TEST_F(RunLoopTest, FileThatFailsToLoadIsSkippedAndMarksTheRun) {
    // No file of the first name exists in the folder. Its commands are passed over without a pump,
    // yet it counts in the progress value, which still reaches 2.
    select({"fehlt.krd", "a.krd"});
    command(50004);
    command(50005);
    std::vector<std::string> captions;
    ui.onPumpEvents = [&] { captions.push_back(ui.progress.caption); };
    RunMacro(program);
    // pumps: title 1, title 2, command 1 of file 2, command 2 of file 2
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Fortschritt", "Fortschritt", Problems, Problems}));
    EXPECT_EQ(ui.progress.value, 2);
    std::string first = ui.shownLog.substr(0, ui.shownLog.find(Line("a.krd")));
    // The section of the failed file ends with the loader's report; no command text may follow.
    EXPECT_EQ(first, Line("fehlt.krd") + loaderLog("fehlt.krd"));
    EXPECT_NE(ui.shownLog.find("'Seitenverhältnis 1:1' eingeschaltet\r\n" +
                               Line("Makro-Ausführung FEHLERHAFT beendet")),
              std::string::npos);
}

TEST_F(RunLoopTest, FlagsLeftFromBeforeTheRunAreClearedAndEarlierLinesStayOnTop) {
    select({"a.krd"});
    command(50001);
    // If either flag survived into the run, the closing message would not be the one for success.
    program.run.StopRun = true;
    program.run.RunHadProblems = true;
    WriteLog(program, "Statistik vorher\r\n");
    RunMacro(program);
    // Starting at 0, rfind can match only at the very beginning, so this tests what the log starts
    // with.
    EXPECT_EQ(ui.shownLog.rfind("Statistik vorher\r\n" + Line("a.krd"), 0), 0u);
    EXPECT_NE(ui.shownLog.find(Line("Makro-Ausführung erfolgreich beendet")), std::string::npos);
}

// The log cut at its centred lines: one section per file, then the final message.
std::vector<std::string> Sections(const std::string& log) {
    std::vector<std::string> sections;
    for (std::size_t at = 0; at < log.size();) {
        std::size_t next = log.find(CrLf, at);
        // The line end stays with its line, so the sections joined together give the log back. A
        // last line without CrLf runs to the end of the text.
        next = next == std::string::npos ? log.size() : next + 2;
        std::string line = log.substr(at, next - at);
        // The first line opens a section even without dashes; otherwise back() would be called on
        // an empty vector.
        if (line.rfind("---", 0) == 0 || sections.empty())
            sections.push_back(line);
        else
            sections.back() += line;
        at = next;
    }
    return sections;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after a hit, so overlapping matches would count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(RunLoopTest, StopQuestionDuringTheRun) {
    struct Case {
        int file, command; // where the user closes the window; command 0: before the load
        ui::Answer answer;
        const char* firstName;
        std::vector<int> performed; // commands performed in each file that was begun
        int progress;
        const char* finalMessage;
    };
    // The window is closed while the label of a step is shown, before the step is done. Closing at
    // command 2 of file 2 therefore leaves {3, 1}. A load is not held back: closing before it
    // still loads the file and stops ahead of its first command, giving {3, 0}. The progress value
    // counts finished files, a failed one included, and not the file that was broken off.
    const Case cases[] = {
        {2, 2, ui::Answer::Yes, "a.krd", {3, 1}, 1, "Makro-Ausführung frühzeitig ABGEBROCHEN"},
        {2, 0, ui::Answer::Yes, "a.krd", {3, 0}, 1, "Makro-Ausführung frühzeitig ABGEBROCHEN"},
        {3, 3, ui::Answer::Yes, "a.krd", {3, 3, 2}, 2, "Makro-Ausführung frühzeitig ABGEBROCHEN"},
        {2, 2, ui::Answer::No, "a.krd", {3, 3, 3}, 3, "Makro-Ausführung erfolgreich beendet"},
        {2,
         1,
         ui::Answer::Yes,
         "fehlt.krd",
         {0, 0},
         1,
         "Makro-Ausführung frühzeitig ABGEBROCHEN nach FEHLER"},
    };
    // Each of these switches logs "eingeschaltet" once when performed, so counting that word in a
    // section counts its commands.
    const std::int32_t ids[] = {50001, 50004, 50005};
    for (const Case& c : cases) {
        test::Fixture fresh;
        RunState& run = fresh.program.run;
        run.WorkFolder = program.run.WorkFolder;
        run.SelectedFileCount = 3;
        run.SelectedFileNames.dim(3);
        run.SelectedFileNames(1) = c.firstName;
        run.SelectedFileNames(2) = run.SelectedFileNames(3) = "a.krd";
        for (std::int32_t id : ids) {
            auto event = std::make_shared<MacroEvent>();
            event->add(EventIdKey, id);
            event->add("Checked", true);
            fresh.program.macro.append(event);
        }
        std::string fileMark = "(" + std::to_string(c.file) + " von 3)";
        std::string label =
            c.command == 0 ? "Laden der Orginaldatei" : EventText(ids[c.command - 1], true);
        fresh.ui.boxAnswers = {c.answer};
        fresh.ui.onPumpEvents = [&] {
            // The step labels recur in every file, so the file mark is needed as well to pick out
            // one moment of the run.
            if (fresh.ui.progress.fileLabel.find(fileMark) != std::string::npos &&
                fresh.ui.progress.eventLabel == label)
                fresh.ui.progress.userCloses();
        };
        RunMacro(fresh.program);

        ASSERT_EQ(fresh.ui.boxes.size(), 1u);
        const ui::MessageBoxRequest& box = fresh.ui.boxes[0];
        EXPECT_EQ(box.text, "Damit wird die Makro-Ausführung beendet. Soll die Ausführung "
                            "wirklich beendet werden?");
        EXPECT_EQ(box.title, "Marovane  -  Makro-Ausführung abbrechen");
        EXPECT_EQ(box.icon, ui::Icon::Question);
        EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(box.defaultButton, 1);
        EXPECT_EQ(fresh.ui.progress.value, c.progress);

        std::vector<std::string> sections = Sections(fresh.ui.shownLog);
        // One section for each file begun and one for the closing message. This must hold before
        // the loop below indexes the sections.
        ASSERT_EQ(sections.size(), c.performed.size() + 1) << fileMark << " " << c.command;
        for (std::size_t f = 0; f < c.performed.size(); ++f) {
            EXPECT_EQ(Count(sections[f], "einladen"), 1); // every begun file was loaded
            EXPECT_EQ(Count(sections[f], "eingeschaltet"), c.performed[f]) << f;
        }
        // Only the beginning is compared, since a duration line would belong to this last section
        // too.
        EXPECT_EQ(sections.back().rfind(Line(c.finalMessage), 0), 0u) << sections.back();
    }
}

} // namespace
} // namespace marovane
