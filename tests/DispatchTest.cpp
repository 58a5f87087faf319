/*
 * Runs macro commands through PerformMacroEvent and judges them by the log text they add, the
 * state of program.field and the run flags. perform() packs an id and its parameters into a new
 * event, makes it the program's current one and returns just the text logged by that command. A
 * command that cannot be carried out is logged and skipped: it sets RunHadProblems but not
 * AbortFile, so the file's remaining work can go on. Parameter values are given in various stored
 * types, since a record may hold an integer, a double, a flag or a text under the same key.
 */
#include "macro/Dispatch.h"

#include "fields/Additional.h"
#include "fields/files/FieldLoader.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using Values = std::vector<std::pair<const char*, MacroValue>>;

struct DispatchTest : ::testing::Test, test::Fixture {
    // Performs one command on the current field; the log it wrote is returned.
    std::string perform(MacroValue id, const Values& values = {},
                        const std::string& file = "a.krd") {
        // A new event for each command, so no key of an earlier one can stand in for a key that a
        // test leaves out on purpose.
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        for (const auto& [key, value] : values)
            event->add(key, value);
        program.CurrentMacroEvent = event;
        // The log keeps growing within a test; remembering its length lets several commands be
        // checked one by one.
        std::size_t before = log().size();
        PerformMacroEvent(program, file);
        return log().substr(before);
    }
    void loadRealField() {
        std::string real = test::RealField("krd/cavity/day2a005000.krd");
        // The commands work on a copy in the temporary folder, so the original measurement stays
        // unchanged.
        test::WriteBytes(dir.file("a.krd"), test::ReadBytes(real));
        LoadVectorField(program, dir.file("a.krd"));
        ASSERT_FALSE(program.run.AbortFile);
    }
};

TEST(ResultPath, FolderPrefixStemPostfixExtension) {
    struct Case {
        const char *prefix, *name, *postfix, *extension, *expected;
    };
    // Only the last dot starts the extension, so "run.01.vec" keeps the stem "run.01". Backslashes
    // in the prefix separate folders; what follows the last one begins the file name. Thus "VF of
    // " names no folder, while "a\b\" with "x.dat", "-2" and ".csv" gives a/b/x-2.csv below the
    // work folder.
    const Case cases[] = {
        {"gefiltert\\", "run.01.vec", "_f", ".krd", "/messung/gefiltert/run.01_f.krd"},
        {"", "probe.krd", "", ".krd", "/messung/probe.krd"},
        {"VF of ", "a.b.vec", "", ".txt", "/messung/VF of a.b.txt"},
        {"a\\b\\", "x.dat", "-2", ".csv", "/messung/a/b/x-2.csv"},
    };
    ui::ScriptedUi ui;
    Program program(ui);
    program.run.WorkFolder = "/messung/";
    for (const Case& c : cases)
        EXPECT_EQ(ResultPath(program, c.name, c.prefix, c.postfix, c.extension), c.expected);
}

TEST_F(DispatchTest, OnOffViewOptionsSetTheFieldAndLogTheirState) {
    struct Case {
        std::int32_t id;
        bool VectorField::*setting;
        const char* name;
    };
    const Case cases[] = {
        {50001, &VectorField::ShowHeader, "Header anzeigen"},
        {50002, &VectorField::ShowTable, "Tabelle anzeigen"},
        {50003, &VectorField::ShowVectorField, "Vektorfeld anzeigen"},
    };
    // Both must be shown at the start. Switching off the last one shown would switch the other on
    // and add lines to the log that this table does not expect.
    program.field.ShowTable = program.field.ShowVectorField = true;
    for (const Case& c : cases) {
        EXPECT_EQ(perform(c.id, {{"Checked", false}}),
                  std::string("'") + c.name + "' ausgeschaltet\r\n");
        EXPECT_FALSE(program.field.*c.setting);
        EXPECT_EQ(perform(c.id, {{"Checked", true}}),
                  std::string("'") + c.name + "' eingeschaltet\r\n");
        EXPECT_TRUE(program.field.*c.setting);
    }
    // The flag may also be stored as a number. Switched on, the field holds -1 as its raw value,
    // whether the record said -1 or true.
    EXPECT_EQ(perform(50004, {{"Checked", std::int32_t{-1}}}),
              "'Koordinatensystem anzeigen' eingeschaltet\r\n");
    EXPECT_EQ(program.field.ShowCoordSystem.raw, -1);
    EXPECT_EQ(perform(50005, {{"Checked", false}}), "'Seitenverhältnis 1:1' ausgeschaltet\r\n");
    EXPECT_FALSE(program.field.AspectRatio1to1);
    // An id stored as a double finds the same command as the integer 50005.
    EXPECT_EQ(perform(50005.0, {{"Checked", true}}), "'Seitenverhältnis 1:1' eingeschaltet\r\n");
    EXPECT_EQ(program.field.AspectRatio1to1.raw, -1);
}

TEST_F(DispatchTest, TableOrFieldMustStayShown) {
    const char* neither = "Jetzt wird weder Tabelle noch Vektorfeld angezeigt. Das ist in "
                          "Kalmorind nicht erlaubt!\r\n";
    program.field.ShowTable = true;
    program.field.ShowVectorField = false;
    EXPECT_EQ(perform(50002, {{"Checked", false}}),
              std::string("'Tabelle anzeigen' ausgeschaltet\r\n") + neither +
                  "    -> 'Vektorfeld anzeigen' eingeschaltet\r\n");
    EXPECT_FALSE(program.field.ShowTable);
    EXPECT_TRUE(program.field.ShowVectorField);
    // Starts from the state the first command left, with only the vector field shown, and so
    // covers the opposite direction.
    EXPECT_EQ(perform(50003, {{"Checked", false}}),
              std::string("'Vektorfeld anzeigen' ausgeschaltet\r\n") + neither +
                  "    -> 'Tabelle anzeigen' eingeschaltet\r\n");
    EXPECT_TRUE(program.field.ShowTable);
    EXPECT_FALSE(program.field.ShowVectorField);
}

TEST_F(DispatchTest, ScaleFactorAndBackgrounds) {
    // The log writes numbers without a zero before the point, so 0.5 appears as ".5".
    EXPECT_EQ(perform(50006, {{"Value", 0.5}}),
              "Benutzerdefinierten Skalierungsfaktor auf .5 gestellt\r\n");
    EXPECT_EQ(program.field.UserScaleFactor, 0.5);

    EXPECT_EQ(perform(50102),
              "'(Swirling Strength)² als Hintergrund im Vektorfeld anzeigen' gewählt\r\n");
    EXPECT_EQ(program.field.PaletteMin, 0);
    EXPECT_EQ(program.field.PaletteMax, 1000000);
    // Must come before the command that removes the background: the limits -2000 and 2000 checked
    // below are set here.
    EXPECT_EQ(perform(50103), "'Vorticity als Hintergrund im Vektorfeld anzeigen' gewählt\r\n");
    EXPECT_EQ(perform(50101), "'Keinen Hintergrund im Vektorfeld anzeigen' gewählt\r\n");
    const VectorField& f = program.field;
    EXPECT_TRUE(f.BackgroundNone && !f.BackgroundSwirl && !f.BackgroundVorticity);
    EXPECT_EQ(f.PaletteMin, -2000); // kept from the vorticity background
    EXPECT_EQ(f.PaletteMax, 2000);
    // Goes from no background back to one, to show that the old choice is cleared when a new one
    // is made.
    perform(50102);
    EXPECT_TRUE(!f.BackgroundNone && f.BackgroundSwirl && !f.BackgroundVorticity);
}

TEST_F(DispatchTest, PaletteLimitsPullTheOtherLimitAlong) {
    struct Case {
        std::int32_t id;
        double min, max, value;
        std::string log;
        double newMin, newMax;
    };
    const std::string raisedMax =
        "Dann wäre allerdings der bisherige 'maximale Wert' kleiner als der jetzt gewählte "
        "'minimale Wert'\r\n    -> Stelle 'maximalen Wert' auch neu ein: ";
    const std::string loweredMin =
        "Dann wäre allerdings der bisherige 'minimale Wert' größer als der jetzt gewählte "
        "'maximale Wert'\r\n    -> Stelle 'minimalen Wert' auch neu ein: ";
    // A limit moves the other one only when it passes it. With 0 to 3, a minimum of 5 makes both
    // 5, but a minimum of 3 merely meets the maximum and logs one line. The negative rows show a
    // comparison by value: -0.5 lies above a maximum of -1 and pulls it along.
    const Case cases[] = {
        {50104, 0, 3, 5, "Minimalen Wert für Farbpalette auf 5 gestellt\r\n" + raisedMax + "5\r\n",
         5, 5},
        {50104, 0, 3, 0.25, "Minimalen Wert für Farbpalette auf .25 gestellt\r\n", .25, 3},
        {50104, -9, -1, -0.5,
         "Minimalen Wert für Farbpalette auf -.5 gestellt\r\n" + raisedMax + "-.5\r\n", -.5, -.5},
        {50104, 0, 3, 3, "Minimalen Wert für Farbpalette auf 3 gestellt\r\n", 3, 3},
        {50105, 2, 9, -0.5,
         "Maximalen Wert für Farbpalette auf -.5 gestellt\r\n" + loweredMin + "-.5\r\n", -.5, -.5},
        {50105, 2, 9, 2, "Maximalen Wert für Farbpalette auf 2 gestellt\r\n", 2, 2},
    };
    for (const Case& c : cases) {
        program.field.PaletteMin = c.min;
        program.field.PaletteMax = c.max;
        EXPECT_EQ(perform(c.id, {{"Value", c.value}}), c.log);
        EXPECT_EQ(program.field.PaletteMin, c.newMin);
        EXPECT_EQ(program.field.PaletteMax, c.newMax);
    }
    EXPECT_FALSE(program.run.RunHadProblems); // view commands set no flag
}

TEST_F(DispatchTest, IdsWithoutOperationDoNothing) {
    // The id 10001.5 must not be rounded or cut to 10001, which is the save command. An unknown id
    // leaves no log text and does not count as a problem.
    for (MacroValue id : {MacroValue{40000.0}, MacroValue{std::int32_t{12345}}, MacroValue{10001.5},
                          MacroValue{std::int32_t{0}}}) {
        EXPECT_EQ(perform(id), "");
        EXPECT_FALSE(program.run.RunHadProblems);
    }
}

TEST_F(DispatchTest, RecordLackingAKeyIsLoggedAndSkipped) {
    // A value unlike the palette limits used by the background commands, so that any change by the
    // skipped command would show.
    program.field.PaletteMin = 7;
    EXPECT_EQ(perform(50104), "Minimalen Wert für Farbpalette einstellen... !!! FEHLER !!!\r\n"
                              "    Der Makrobefehl kann nicht ausgeführt werden, da ihm der "
                              "Parameter 'Value' fehlt.\r\n"
                              "    Der Makrobefehl wird übersprungen!\r\n");
    EXPECT_EQ(program.field.PaletteMin, 7);
    EXPECT_TRUE(program.run.RunHadProblems);
    EXPECT_FALSE(program.run.AbortFile);

    // The second half needs a real grid, because it compares a position before and after the
    // command.
    loadRealField();
    double x = program.field.PosX(1);
    // The last of the six keys is missing, while the first asks for a doubling of x. PosX(1) stays
    // as it was only if the keys are all read before the field is touched.
    std::string log = perform(30003, {{"TxtFakX", std::string("2")},
                                      {"TxtFakY", std::string("1")},
                                      {"TxtDeltaX", std::string("0")},
                                      {"TxtDeltaY", std::string("0")},
                                      {"TxtFakVecX", std::string("1")}});
    EXPECT_NE(log.find("Parameter 'TxtFakVecY' fehlt"), std::string::npos) << log;
    EXPECT_EQ(program.field.PosX(1), x); // nothing of the command was done
}

TEST_F(DispatchTest, WholeNumberThatDoesNotFitIsLoggedAndSkipped) {
    // The text keys are left out. The expected log names the overflow and no missing key, so
    // nothing asks for them before the kind is converted.
    Values fault;
    for (const char* key :
         {"ChkAbsDeviation", "ChkAbsInterval", "ChkDirDeviation", "ChkXComp", "ChkYComp",
          "CboLocalMiddleX", "CboLocalMiddleY", "CboMedianX", "CboMedianY"})
        fault.push_back({key, std::int32_t{0}});
    for (const char* key : {"OptAbsIntOut", "OptXCompIntOut", "OptYCompIntOut", "LogicalOr"})
        fault.push_back({key, false});
    // 70000 lies above 32767, the largest signed 16-bit number, and so ends in error 6.
    fault.push_back({"CompareVectorType", std::int32_t{70000}}); // from a file: no 16-bit number
    EXPECT_EQ(perform(30001, fault),
              "Fehlerhafte Vektoren suchen... !!! FEHLER !!!\r\n"
              "    Der Makrobefehl kann nicht ausgeführt werden, da folgender "
              "Fehler aufgetreten ist:\r\n"
              "    Überlauf   (Fehler-Nr. 6)\r\n"
              "    Der Makrobefehl wird übersprungen!\r\n");
}

// The fault search with only the magnitude deviation (10 %) against the local mean or median: on
// a field of equal vectors a vector is faulty exactly when its window holds no valid neighbour.
Values FaultSearchRecord(const Values& changed) {
    Values record;
    for (const char* key : {"ChkAbsInterval", "ChkDirDeviation", "ChkXComp", "ChkYComp"})
        record.push_back({key, std::int32_t{0}});
    record.push_back({"ChkAbsDeviation", std::int32_t{1}});
    for (const char* key :
         {"TxtAbsDeviation", "TxtAbsIntMin", "TxtAbsIntMax", "TxtDirDeviation", "TxtXCompIntMin",
          "TxtXCompIntMax", "TxtYCompIntMin", "TxtYCompIntMax", "TxtUserVectorX", "TxtUserVectorY"})
        record.push_back({key, std::string("10")});
    for (const char* key : {"OptAbsIntOut", "OptXCompIntOut", "OptYCompIntOut", "LogicalOr"})
        record.push_back({key, true});
    // Kind 1 compares with the local mean, kind 3 with the median. The half-widths of 1 below give
    // a window of 3 by 3 points.
    record.push_back({"CompareVectorType", std::int32_t{1}});
    for (const char* key : {"CboLocalMiddleX", "CboLocalMiddleY", "CboMedianX", "CboMedianY"})
        record.push_back({key, std::int32_t{1}});
    // Replaces values of keys already in the record; a key that is not among them has no effect.
    for (const auto& [key, value] : changed)
        for (auto& entry : record)
            if (std::string_view(entry.first) == key) entry.second = value;
    return record;
}

TEST_F(DispatchTest, WindowKeysOfAnyStoredValueStayInsideTheGridOrAreRefused) {
    const double nan = std::nan(""), inf = INFINITY;
    const std::string done = "Fehlerhafte Vektoren suchen... fertig\r\n";
    const std::string refused = "Fehlerhafte Vektoren suchen... !!! FEHLER !!!\r\n"
                                "    Der Makrobefehl kann nicht ausgeführt werden, da folgender "
                                "Fehler aufgetreten ist:\r\n"
                                "    Überlauf   (Fehler-Nr. 6)\r\n"
                                "    Der Makrobefehl wird übersprungen!\r\n";
    // A 1 marks a valid vector. Each of them has a valid neighbour within one point, so the normal
    // window finds no fault and the picture stays as it is.
    const std::vector<std::string> field = {"11-1", "1.11", "1111"};
    // A negative half-width or half-height leaves an empty window. No vector then has a neighbour,
    // so every 1 turns into a point, while the - keeps its status.
    const std::vector<std::string> allFaulty = {"..-.", "....", "...."};
    struct Case {
        const char* name;
        Values changed;
        const std::string& log;
        const std::vector<std::string>& statuses;
    };
    // Huge extents must be cut to the grid: with a window one column wide and 2^31 - 1 rows to
    // each side, the vector in column 2, row 1 still finds the one in row 3. NaN, infinities and
    // 1e300 have no integer value and are refused before any status changes.
    const Case cases[] = {
        // a window edge near -2^31 once overflowed into negative grid indices
        {"mean, half-width -2^31", {{"CboLocalMiddleX", std::int32_t{INT_MIN}}}, done, allFaulty},
        {"mean, negative half-height", {{"CboLocalMiddleY", std::int32_t{-1}}}, done, allFaulty},
        {"mean, 2^31 - 1 both ways",
         {{"CboLocalMiddleX", std::int32_t{INT_MAX}}, {"CboLocalMiddleY", std::int32_t{INT_MAX}}},
         done,
         field},
        {"median, half-height -2^31 + 1",
         {{"CompareVectorType", std::int32_t{3}}, {"CboMedianY", std::int32_t{INT_MIN + 1}}},
         done,
         allFaulty},
        {"median, one column of 2^31 - 1 rows",
         {{"CompareVectorType", std::int32_t{3}},
          {"CboMedianX", std::int32_t{0}},
          {"CboMedianY", std::int32_t{INT_MAX}}},
         done,
         field},
        // only the keys of the chosen kind are converted
        {"mean, median keys not numbers", {{"CboMedianX", nan}, {"CboMedianY", inf}}, done, field},
        {"mean, NaN half-width", {{"CboLocalMiddleX", nan}}, refused, field},
        {"mean, infinite half-height", {{"CboLocalMiddleY", inf}}, refused, field},
        {"mean, half-width 1e300", {{"CboLocalMiddleX", 1e300}}, refused, field},
        {"median, half-width -inf",
         {{"CompareVectorType", std::int32_t{3}}, {"CboMedianX", -inf}},
         refused,
         field},
        {"kind -2^31", {{"CompareVectorType", std::int32_t{INT_MIN}}}, refused, field},
        {"kind NaN", {{"CompareVectorType", nan}}, refused, field},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search marks vectors in the field itself, so each row needs a freshly filled one.
        test::FillField(program.field, 4, 3, [&](int i, int j) {
            return test::PointValue{1, 0, test::PictureStatus(field, i, j)};
        });
        program.run.RunHadProblems = false;
        EXPECT_EQ(perform(30001, FaultSearchRecord(c.changed)), c.log);
        EXPECT_EQ(test::StatusPicture(program.field), c.statuses);
        // The stored count must agree with the statuses after a search as well as after a refusal.
        EXPECT_EQ(program.field.ValidVectorCount, test::CountValidStatuses(program.field));
        // Case holds references to the strings above, so comparing addresses tells whether this
        // row expects a refusal.
        EXPECT_EQ(program.run.RunHadProblems, &c.log == &refused);
        EXPECT_FALSE(program.run.AbortFile);
    }
}

TEST_F(DispatchTest, ChecksAndFlagsTakeAnyStoredNumber) {
    // Two columns whose x components are their column numbers, so mirroring shows as a 2 in column
    // 1.
    test::FillField(program.field, 2, 1, [](int i, int) { return test::PointValue{double(i), 0}; });
    // A check box counts as ticked for positive numbers such as 1 or 2^31 - 1; the most negative
    // integer, minus infinity and NaN leave it unticked.
    EXPECT_EQ(perform(30002, {{"ChkPosX", std::int32_t{INT_MIN}}, {"ChkPosY", std::nan("")}}),
              "Vektorfeld spiegeln... Keine Option ausgewählt -> fertig\r\n");
    EXPECT_EQ(perform(30002, {{"ChkPosX", std::int32_t{INT_MAX}}, {"ChkPosY", -INFINITY}}),
              "Vektorfeld spiegeln... fertig\r\n");
    EXPECT_EQ(program.field.CompX(1, 1), 2);
    // A flag follows another rule than a check box: here the most negative integer switches the
    // option on.
    EXPECT_EQ(perform(50001, {{"Checked", std::int32_t{INT_MIN}}}),
              "'Header anzeigen' eingeschaltet\r\n");
    EXPECT_FALSE(program.run.RunHadProblems);
}

TEST_F(DispatchTest, SaveGoesIntoTheSubfolderThePrefixNames) {
    loadRealField();
    // The result is named after the file given here, not after the a.krd that was loaded. The part
    // of the prefix up to the backslash becomes the folder.
    perform(10001, {{"Prefix", std::string("gefiltert\\")}, {"Postfix", std::string("_f")}},
            "a.b.krd");
    EXPECT_TRUE(FileExists(dir.file("gefiltert/a.b_f.krd")));
    EXPECT_FALSE(program.run.RunHadProblems);
}

TEST_F(DispatchTest, ParametersReachTheFieldOperations) {
    loadRealField();
    VectorField& f = program.field;
    // Taken before the first command, because mirroring rewrites the positions in place.
    double firstX = f.PosX(1), lastX = f.PosX(f.ColumnCount), firstY = f.PosY(1);
    perform(30002, {{"ChkPosX", std::int16_t{1}}, {"ChkPosY", std::int32_t{-1}}}); // -1: not ticked
    EXPECT_EQ(f.PosX(1), lastX);
    EXPECT_EQ(f.PosY(1), firstY);

    // Works on the field already mirrored in x, so column 1 starts from lastX. The empty x shift
    // reads as 0, and y keeps its factor 1 and moves by 3.
    perform(30003, {{"TxtFakX", std::string("2,5")},
                    {"TxtFakY", std::string("1")},
                    {"TxtDeltaX", std::string("")},
                    {"TxtDeltaY", std::string("3")},
                    {"TxtFakVecX", std::string("1")},
                    {"TxtFakVecY", std::string("1")}});
    EXPECT_DOUBLE_EQ(f.PosX(1), 2 * lastX); // "2,5" reads 2
    EXPECT_DOUBLE_EQ(f.PosY(1), firstY + 3);
    EXPECT_DOUBLE_EQ(f.PosX(f.ColumnCount), 2 * firstX);
}

} // namespace
} // namespace marovane
