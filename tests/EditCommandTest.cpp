/*
 * Runs the editor's edit command on macro records and checks what it asks, what it stores and
 * which line stays selected. A test seeds records, selects a line, queues the answers for message
 * boxes, input boxes, file dialogs and parameter dialogs, and only then triggers the click. The
 * fixture's ui and dialogs keep the requests and presets they received, so a test can compare them
 * with the stored record. A parameter or file dialog without a queued answer counts as cancelled,
 * which many tests rely on. Since most edits clear the selection, a second edit in the same test
 * usually has to select the line again.
 */
#include "editor/EditCommand.h"
#include "EditorFixture.h"
#include "fields/system/FileAttributes.h"
#include "macro/EventText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace marovane::test {
namespace {

using Values = std::vector<std::pair<std::string, MacroValue>>;

// Tests with several cases create a separate EditorFixture in the loop instead of using this one,
// so that records, queued answers and recorded boxes of one case can't reach the next.
class EditCommand : public EditorFixture, public testing::Test {
  protected:
    // A macro 20001, the command, 40001; the command's line is selected.
    MacroEventPtr edited(std::int32_t id, const Values& values) {
        seed({20001});
        MacroEventPtr event = seed(id, values);
        seed({40001});
        select(1);
        return event;
    }
    void edit() { cmdEditMacroEvent_Click(editor); }
    // The record as it stands, to check that an ended edit changed nothing.
    static std::vector<MacroEvent::Entry> snapshot(const MacroEventPtr& event) {
        return event->entries();
    }
    void expectLinesUnchanged() {
        EXPECT_EQ(ids().size(), 3u);
        // List lines count from 0 and records from 1. Each line must still be the text that
        // belongs to the id of its record.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(program.macro.lines().line(k), EventText(EventIdOf(record(k + 1)), true));
    }
};

// The alternative must match exactly: a value stored as a 32-bit integer fails when asked for as
// std::int16_t. A mismatch is reported as a failure and yields T{}, so that the test goes on
// instead of ending in an exception from std::get.
template <class T> T ValueOf(const MacroEvent& event, const char* key) {
    const MacroValue& value = event.value(key);
    EXPECT_TRUE(std::holds_alternative<T>(value)) << key << " has another value type";
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

TEST_F(EditCommand, NothingSelectedDoesNothing) {
    // No select() follows, so the click finds no line to work on and must not open anything.
    seed({10002, 50006});
    edit();
    EXPECT_TRUE(ui.boxes.empty() && ui.inputs.empty() && dialogs.shown.empty());
}

TEST_F(EditCommand, FirstMiddleAndLastKeepTheirPlacesAndLines) {
    for (int line : {0, 1, 2}) {
        EditorFixture f;
        f.seed(50001, {{"Checked", false}});
        f.seed(50002, {{"Checked", false}});
        f.seed(50003, {{"Checked", false}});
        // The pointer is taken before the edit so that the checks below can tell an edit in place
        // from a new record put in the old one's position.
        MacroEventPtr event = f.program.macro.at(line + 1);
        f.select(line);
        // Yes turns the stored false into true, which proves that the edit reached this record and
        // didn't merely leave the macro alone.
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        cmdEditMacroEvent_Click(f.editor);
        EXPECT_EQ(f.ids(), (std::vector<std::int32_t>{50001, 50002, 50003}));
        EXPECT_EQ(f.program.macro.at(line + 1), event);
        EXPECT_EQ(f.program.CurrentMacroEvent, event);
        EXPECT_EQ(ValueOf<bool>(*event, "Checked"), true);
        EXPECT_EQ(f.selected(), -1);
        EXPECT_EQ(f.program.macro.lines().line(line), EventText(50001 + line, true));
    }
}

TEST_F(EditCommand, PrefixAndPostfixArePresetFromTheRecord) {
    MacroEventPtr event =
        edited(10103, {{"Prefix", std::string("Wirbel/")}, {"Postfix", std::string("_v")}});
    // An empty prefix replaces the old one, and the leading space of the postfix has to survive.
    dialogs.prefixPostfixAnswers.push_back(PrefixPostfixTexts{"", " neu"});
    edit();
    ASSERT_EQ(dialogs.prefixPostfixPresets.size(), 1u);
    EXPECT_EQ(dialogs.prefixPostfixPresets[0], (PrefixPostfixTexts{"Wirbel/", "_v"}));
    EXPECT_EQ(ValueOf<std::string>(*event, "Prefix"), "");
    EXPECT_EQ(ValueOf<std::string>(*event, "Postfix"), " neu");
    EXPECT_EQ(selected(), -1);
    expectLinesUnchanged();
}

TEST_F(EditCommand, CancelInADialogLeavesTheRecordUntouched) {
    // The dialogs whose Cancel keeps the line selected, and those whose Cancel clears it.
    const std::pair<std::int32_t, bool> cases[] = {{10001, false}, {30001, true},  {30002, true},
                                                   {30003, false}, {40201, false}, {40202, false}};
    for (auto [id, keepsSelection] : cases) {
        EditorFixture f;
        // One set of values serves all ids. No answer is queued for any of them, so the single
        // dialog that opens is cancelled.
        MacroEventPtr event = f.seed(id, {{"Prefix", std::string("p")}, {"XComp", 1}});
        f.select(0);
        // A copy, not a reference: later changes to the record would otherwise show up on both
        // sides of the comparison.
        auto before = event->entries();
        cmdEditMacroEvent_Click(f.editor);
        EXPECT_EQ(f.dialogs.shown.size(), 1u) << id;
        EXPECT_EQ(event->entries(), before) << id;
        EXPECT_EQ(f.selected(), keepsSelection ? 0 : -1) << id;
    }
}

TEST_F(EditCommand, CommentKeepsTheOldTextWhenTheAnswerIsBlank) {
    MacroEventPtr event = edited(10002, {{"Comment", std::string("alt")}});
    // An answer of spaces only counts as blank. The old comment stays, yet the edit is finished
    // and the selection is cleared.
    ui.inputAnswers.push_back("   ");
    edit();
    ASSERT_EQ(ui.inputs.size(), 1u);
    EXPECT_EQ(ui.inputs[0].prompt,
              "Sie können die in den Info-Text einzufügende Kommentarzeile ändern.");
    EXPECT_EQ(ui.inputs[0].title, "Marovane  -  Kommentar einfügen");
    EXPECT_EQ(ui.inputs[0].defaultText, "alt");
    EXPECT_EQ(ValueOf<std::string>(*event, "Comment"), "alt");
    EXPECT_EQ(selected(), -1);

    select(1);
    // The blank test must not trim what gets stored: the spaces around the text are kept.
    ui.inputAnswers.push_back(" neu ");
    edit();
    EXPECT_EQ(ValueOf<std::string>(*event, "Comment"), " neu ");
}

TEST_F(EditCommand, BufferFileOpensAtTheStoredFile) {
    MacroEventPtr event = edited(20002, {{"FileName", std::string("/daten/alt.krd")}});
    editor.commonDialog.InitDir = "/zuletzt";
    // The wrong extension brings up a message and leaves the stored name alone, but still clears
    // the selection.
    ui.fileAnswers.push_back("/daten/neu.txt");
    edit();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const ui::FileDialogRequest& request = ui.fileDialogs[0];
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.fileName, "/daten/alt.krd");
    EXPECT_EQ(request.initialDir, "/zuletzt"); // not set by the edit
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_TRUE(request.flags & ui::FileMustExist);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Ungültiges Dateiformat");
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "/daten/alt.krd");
    EXPECT_EQ(selected(), -1);

    select(1);
    // Upper case shows that the extension is compared without regard to case.
    ui.fileAnswers.push_back("/daten/neu.KRD");
    edit();
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "/daten/neu.KRD");

    select(1);
    edit(); // Cancel
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "/daten/neu.KRD");
    EXPECT_EQ(selected(), -1);
    // Still the one box of the first attempt: neither the accepted file nor the cancelled dialog
    // adds a message.
    EXPECT_EQ(ui.boxes.size(), 1u);
}

// A fault-vector record as a macro file gives it: check states and list entries as 32-bit
// integers, the event id too.
Values FileFaultVectors() {
    // The list positions 500 and -4 lie outside the range on purpose, to show that presets are
    // limited at both ends. Together with the event id these 24 keys make a record of 25 entries.
    return {{"ChkAbsDeviation", std::int32_t{1}},   {"TxtAbsDeviation", std::string("25")},
            {"ChkAbsInterval", std::int32_t{0}},    {"OptAbsIntOut", false},
            {"TxtAbsIntMin", std::string("1")},     {"TxtAbsIntMax", std::string("9")},
            {"ChkDirDeviation", std::int32_t{1}},   {"TxtDirDeviation", std::string("15")},
            {"ChkXComp", std::int32_t{0}},          {"OptXCompIntOut", true},
            {"TxtXCompIntMin", std::string("-2")},  {"TxtXCompIntMax", std::string("2")},
            {"ChkYComp", std::int32_t{0}},          {"OptYCompIntOut", true},
            {"TxtYCompIntMin", std::string("-3")},  {"TxtYCompIntMax", std::string("3")},
            {"CompareVectorType", std::int32_t{2}}, {"CboMedianX", std::int32_t{7}},
            {"CboMedianY", std::int32_t{500}},      {"CboLocalMiddleX", std::int32_t{1}},
            {"CboLocalMiddleY", std::int32_t{-4}},  {"TxtUserVectorX", std::string(".5")},
            {"TxtUserVectorY", std::string("0")},   {"LogicalOr", false}};
}

TEST_F(EditCommand, FaultVectorsArePresetFromAFileRecord) {
    MacroEventPtr event = edited(30001, FileFaultVectors());
    // The answer differs from a default-constructed one in three members only. Everything else in
    // the record must therefore fall back to the defaults, for example ChkAbsDeviation from 1 to 0
    // and TxtAbsDeviation from "25" to an empty text.
    FaultVectorSettings answer;
    answer.chkXComp = 1;
    answer.compareVectorType = 4;
    answer.cboMedianX = 9;
    dialogs.faultVectorAnswers.push_back(answer);
    edit();

    ASSERT_EQ(dialogs.faultVectorPresets.size(), 1u);
    ASSERT_TRUE(dialogs.faultVectorPresets[0]);
    const FaultVectorSettings& preset = *dialogs.faultVectorPresets[0];
    EXPECT_EQ(preset.chkAbsDeviation, 1);
    EXPECT_EQ(preset.txtAbsDeviation, "25");
    EXPECT_FALSE(preset.optAbsIntOut); // shows neither option of its pair
    EXPECT_TRUE(preset.optXCompIntOut);
    EXPECT_EQ(preset.chkDirDeviation, 1);
    EXPECT_EQ(preset.txtYCompIntMax, "3");
    EXPECT_EQ(preset.compareVectorType, 2);
    EXPECT_EQ(preset.cboMedianX, 7);
    EXPECT_EQ(preset.cboMedianY, 199); // kept inside the list's 200 entries
    EXPECT_EQ(preset.cboLocalMiddleX, 1);
    // The stored -4 is raised to the first entry, 0.
    EXPECT_EQ(preset.cboLocalMiddleY, 0);
    EXPECT_EQ(preset.txtUserVectorX, ".5");
    EXPECT_FALSE(preset.logicalOr);

    // Every key now holds the dialog's value with the editor's types.
    EXPECT_EQ(event->entries().size(), 25u);
    // The file gave these numbers as 32-bit integers; writing them back changes the type to 16
    // bits, and ValueOf would fail on the old type.
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "ChkXComp"), 1);
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "ChkAbsDeviation"), 0);
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "CompareVectorType"), 4);
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "CboMedianX"), 9);
    EXPECT_EQ(ValueOf<bool>(*event, "OptXCompIntOut"), false);
    EXPECT_EQ(ValueOf<std::string>(*event, "TxtAbsDeviation"), "");
    EXPECT_EQ(ValueOf<std::int32_t>(*event, "EventId"), 30001); // untouched
    EXPECT_EQ(selected(), -1);
}

TEST_F(EditCommand, RecordWithMissingKeysIsPresetEmptyAndCompleted) {
    // Only one of the 24 keys is present. Reading the others must not fail, and the edit has to
    // add them.
    MacroEventPtr event = edited(30001, {{"TxtAbsDeviation", std::string("12")}});
    FaultVectorSettings answer;
    answer.chkAbsDeviation = 1;
    answer.txtAbsDeviation = "12";
    dialogs.faultVectorAnswers.push_back(answer);
    edit();
    ASSERT_TRUE(dialogs.faultVectorPresets.at(0));
    FaultVectorSettings expected;
    expected.txtAbsDeviation = "12";
    expected.compareVectorType = 0; // missing: the dialog shows the mean of all vectors
    EXPECT_EQ(*dialogs.faultVectorPresets[0], expected);
    // The record grew from 2 entries, the event id and one text, to the full 25.
    EXPECT_EQ(event->entries().size(), 25u);

    // The same for every other command with parameters: no failure, the keys get written.
    for (std::int32_t id : {10001, 30002, 30003, 40201, 40002, 50001, 50006}) {
        EditorFixture f;
        MacroEventPtr bare = f.seed(id, {});
        f.select(0);
        f.dialogs.prefixPostfixAnswers.push_back(PrefixPostfixTexts{});
        f.dialogs.mirrorAnswers.push_back(MirrorSettings{});
        f.dialogs.trafoAnswers.push_back(TrafoTexts{"1", "1", "", "", "1", "1"});
        f.dialogs.vectorAnswers.push_back(VectorComponents{});
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        // The second Yes matters for 40002: its save dialog has no answer and leaves no file name,
        // so without this option the record would be deleted and the count below would be 0.
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        f.ui.inputAnswers.push_back("1");
        cmdEditMacroEvent_Click(f.editor);
        // A bare record holds one entry, its event id, so more than one means that parameters were
        // written.
        EXPECT_GT(bare->entries().size(), 1u) << id;
        EXPECT_EQ(f.program.macro.count(), 1) << id;
    }
}

TEST_F(EditCommand, MirrorReplacesOnlyItsTwoKeys) {
    MacroEventPtr event = edited(
        30002,
        {{"ChkPosX", std::int32_t{1}}, {"ChkDirX", std::int32_t{0}}, {"ChkPosY", std::int32_t{0}}});
    // The members are the x and the y position in that order, so this answer swaps the stored 1
    // and 0.
    dialogs.mirrorAnswers.push_back(MirrorSettings{0, 1});
    edit();
    EXPECT_EQ(dialogs.mirrorPresets.at(0), (MirrorSettings{1, 0}));
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "ChkPosX"), 0);
    EXPECT_EQ(ValueOf<std::int16_t>(*event, "ChkPosY"), 1);
    // Value and 32-bit type are both as seeded, so the edit didn't write this key again.
    EXPECT_EQ(ValueOf<std::int32_t>(*event, "ChkDirX"), 0); // not a key of the editor: kept
}

TEST_F(EditCommand, TransformationShowsTheStoredVectorFactors) {
    MacroEventPtr event = edited(30003, {{"TxtFakX", std::string("2")},
                                         {"TxtDeltaX", std::string("1")},
                                         {"TxtFakY", std::string("3")},
                                         {"TxtDeltaY", std::string("-1")},
                                         {"TxtFakVecX", std::string("5")},
                                         {"TxtFakVecY", std::string("6")}});
    // The dialog takes both position factors first, then both offsets, then the vector factors,
    // while the record above lists factor and offset by axis. The third text, "3", therefore ends
    // up in TxtDeltaX and not in TxtFakY.
    dialogs.trafoAnswers.push_back(TrafoTexts{"1", "2", "3", "4", "5", "7"});
    edit();
    EXPECT_EQ(dialogs.trafoPresets.at(0), (TrafoTexts{"2", "3", "1", "-1", "5", "6"}));
    EXPECT_EQ(ValueOf<std::string>(*event, "TxtFakVecY"), "7");
    EXPECT_EQ(ValueOf<std::string>(*event, "TxtDeltaX"), "3");
}

TEST_F(EditCommand, ConstantVectorCaptionAndStoredComponents) {
    // Whole numbers stored as integers must be accepted as presets; after the edit the components
    // are stored as double.
    MacroEventPtr add = edited(40201, {{"XComp", std::int32_t{2}}, {"YComp", std::int32_t{-1}}});
    dialogs.vectorAnswers.push_back(VectorComponents{0.5, 1.5});
    edit();
    MacroEventPtr subtract = seed(40202, {{"XComp", 0.25}, {"YComp", 0.0}});
    // The new record follows the three from edited(), so its line is 3. No vector answer is left
    // in the queue, and this second dialog is cancelled.
    select(3);
    edit();
    ASSERT_EQ(dialogs.vectorCalls.size(), 2u);
    EXPECT_EQ(dialogs.vectorCalls[0].caption, "Zu addierender Vektor");
    EXPECT_EQ(dialogs.vectorCalls[0].preset, (VectorComponents{2, -1}));
    EXPECT_EQ(dialogs.vectorCalls[1].caption, "Zu subtrahierender Vektor");
    EXPECT_EQ(dialogs.vectorCalls[1].preset, (VectorComponents{0.25, 0}));
    EXPECT_EQ(ValueOf<double>(*add, "XComp"), 0.5);
    EXPECT_EQ(ValueOf<double>(*add, "YComp"), 1.5);
    EXPECT_EQ(ValueOf<double>(*subtract, "XComp"), 0.25); // cancelled
}

TEST_F(EditCommand, VortexCentreDefaultsFollowTheStoredValues) {
    struct Case {
        std::string file;
        bool autoTrafo;
        int firstDefault, secondDefault;
    };
    // A setting that is on makes button 1 the default, one that is off button 2. The first box
    // follows the file name and the second the automatic transformation, each independently of the
    // other: a stored file with false gives 1 and 2.
    const Case cases[] = {{"", false, 2, 2}, {"/d/m.txt", true, 1, 1}, {"/d/m.txt", false, 1, 2}};
    for (const Case& c : cases) {
        EditorFixture f;
        f.seed(40002, {{"FileName", c.file}, {"AutoTrafo", c.autoTrafo}});
        f.select(0);
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        cmdEditMacroEvent_Click(f.editor);
        ASSERT_EQ(f.ui.boxes.size(), 2u);
        EXPECT_EQ(f.ui.boxes[0].defaultButton, c.firstDefault) << c.file;
        EXPECT_EQ(f.ui.boxes[1].defaultButton, c.secondDefault) << c.autoTrafo;
    }
}

TEST_F(EditCommand, VortexCentreSaveDialogStartsFromTheStoredPath) {
    // The folder ends at the last slash, and only the name's last extension is cut.
    // "/daten.2005/Max.ima.txt" gives the folder "/daten.2005" and the name "Max.ima", so dots in
    // the folder and earlier dots in the name remain. Without a slash the folder is empty.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/daten/Maxima.txt", "/daten", "Maxima"},
        {"/daten/Maxima", "/daten", "Maxima"},
        {"/daten.2005/Max.ima.txt", "/daten.2005", "Max.ima"},
        {"", "", ""},
        {"ohne", "", "ohne"}};
    for (auto [stored, folder, name] : cases) {
        EditorFixture f;
        MacroEventPtr event =
            f.seed(40002, {{"FileName", std::string(stored)}, {"AutoTrafo", false}});
        f.select(0);
        f.ui.boxAnswers.push_back(ui::Answer::Yes);
        // The file is asked for between the two boxes. Boxes and file dialogs have separate
        // queues, so only the order within each kind counts.
        f.ui.fileAnswers.push_back("/neu/Max.txt");
        f.ui.boxAnswers.push_back(ui::Answer::No);
        cmdEditMacroEvent_Click(f.editor);
        ASSERT_EQ(f.ui.fileDialogs.size(), 1u);
        EXPECT_EQ(f.ui.fileDialogs[0].initialDir, folder) << stored;
        EXPECT_EQ(f.ui.fileDialogs[0].fileName, name) << stored;
        EXPECT_EQ(f.ui.fileDialogs[0].filter, "Textdatei (*.txt)|*.txt|");
        EXPECT_TRUE(f.ui.fileDialogs[0].save);
        EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "/neu/Max.txt");
        EXPECT_EQ(ValueOf<bool>(*event, "AutoTrafo"), false);
    }
}

TEST_F(EditCommand, VortexCentreWithNoOptionLeftIsDeleted) {
    MacroEventPtr event = edited(40002, {{"FileName", std::string("")}, {"AutoTrafo", true}});
    // The first No drops the text file, so no save dialog opens, and the second drops the
    // transformation. A third box then announces the deletion.
    ui.boxAnswers.push_back(ui::Answer::No);
    ui.boxAnswers.push_back(ui::Answer::No);
    edit();
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[2].text,
              "Da nun keine Option mehr gewählt ist, wird der Makrobefehl gelöscht.");
    EXPECT_EQ(ui.boxes[2].title, "Marovane - Wirbelzentren suchen");
    EXPECT_EQ(ui.boxes[2].icon, ui::Icon::Information);
    // The record and its list line must disappear together, or later lines would point to the
    // wrong records.
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{20001, 40001}));
    EXPECT_EQ(program.macro.lines().count(), 2);
    EXPECT_EQ(selected(), -1);
}

TEST_F(EditCommand, VortexCentreCancelInTheSaveDialogMeansNoTextFile) {
    MacroEventPtr event =
        edited(40002, {{"FileName", std::string("/d/m.txt")}, {"AutoTrafo", false}});
    // Yes opens the save dialog, which has no answer. Cancelling there empties the stored
    // "/d/m.txt" instead of keeping it, and the edit goes on to the second box.
    ui.boxAnswers.push_back(ui::Answer::Yes);
    ui.boxAnswers.push_back(ui::Answer::Yes);
    edit();
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "");
    EXPECT_EQ(ValueOf<bool>(*event, "AutoTrafo"), true);
    EXPECT_EQ(selected(), -1);
}

TEST_F(EditCommand, ViewSwitchDefaultIsTheStoredAnswer) {
    MacroEventPtr event = edited(50001, {{"Checked", true}});
    ui.boxAnswers.push_back(ui::Answer::Cancel);
    edit();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].defaultButton, 1);
    EXPECT_EQ(ui.boxes[0].title, "Datei-Header anzeigen?");
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(ValueOf<bool>(*event, "Checked"), true);
    EXPECT_EQ(selected(), 1); // Cancel keeps the line selected

    // No select() is needed here because the cancelled edit left the line selected.
    ui.boxAnswers.push_back(ui::Answer::No);
    edit();
    EXPECT_EQ(ValueOf<bool>(*event, "Checked"), false);
    EXPECT_EQ(selected(), -1);
    // The completed edit cleared the selection, so the line is chosen again to see the default for
    // the value now stored, false.
    select(1);
    edit();
    EXPECT_EQ(ui.boxes.back().defaultButton, 2);
}

TEST_F(EditCommand, ScaleFactorOffersTheStoredValue) {
    const std::string small = "? Ist das nicht etwas klein? Der von Ihnen angegebene Wert wird "
                              "nicht benutzt! Geben Sie bitte einen Wert von mindestens 0.1 ein!";
    const std::string large = "? Ist das nicht etwas groß? Der von Ihnen angegebene Wert wird "
                              "nicht benutzt! Geben Sie bitte einen Wert von höchstens 10 ein!";
    // Both limits are allowed values. Text is read as a number as far as it goes: "0,5" stops at
    // the comma and "abc" at once, so both give 0 and are refused as too small. Numbers below 1
    // appear in the message without the leading zero, as ".09". An empty answer keeps the old
    // value without any message.
    const std::tuple<const char*, double, std::string> cases[] = {{"0.1", 0.1, ""},
                                                                  {"10", 10, ""},
                                                                  {"0.09", 0.5, ".09" + small},
                                                                  {"0,5", 0.5, "0" + small},
                                                                  {"abc", 0.5, "0" + small},
                                                                  {"12", 0.5, "12" + large},
                                                                  {"", 0.5, ""}};
    for (auto [answer, stored, message] : cases) {
        EditorFixture f;
        MacroEventPtr event = f.seed(50006, {{"Value", 0.5}});
        f.select(0);
        f.ui.inputAnswers.push_back(answer);
        cmdEditMacroEvent_Click(f.editor);
        ASSERT_EQ(f.ui.inputs.size(), 1u);
        EXPECT_EQ(f.ui.inputs[0].defaultText, ".5");
        EXPECT_EQ(f.ui.inputs[0].title, "Skalierungsfaktor ändern");
        EXPECT_EQ(ValueOf<double>(*event, "Value"), stored) << answer;
        // The selection is cleared whether the value was accepted, refused or left out.
        EXPECT_EQ(f.selected(), -1);
        if (message.empty()) {
            EXPECT_TRUE(f.ui.boxes.empty());
        } else {
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0].text, message);
            EXPECT_EQ(f.ui.boxes[0].title, "Wert zu klein");
        }
    }
}

TEST_F(EditCommand, PaletteLimitTakesAnyAnswer) {
    MacroEventPtr event = edited(50105, {{"Value", 1000.0}});
    // There is no range check as for the scale factor: text that isn't a number is read as 0 and
    // stored without a message.
    ui.inputAnswers.push_back("keine Zahl");
    edit();
    ASSERT_EQ(ui.inputs.size(), 1u);
    EXPECT_EQ(ui.inputs[0].defaultText, "1000");
    EXPECT_EQ(ui.inputs[0].title, "Maximaler Wert für Farbpalette");
    EXPECT_EQ(ValueOf<double>(*event, "Value"), 0);
}

class EditCollectCommand : public EditCommand {
  protected:
    // The initializer runs once the fixture's base is complete, so each test of this class starts
    // with the three records seeded and the collection's line selected.
    MacroEventPtr event = edited(60001, {{"FileName", std::string("/alt/Kollektion.col")}});
    // Only the path is set here; a test that needs the file must create it. The mixed-case
    // extension has to be accepted like ".col".
    const std::string existing = dir.file("Vorhanden.Col");
};

TEST_F(EditCollectCommand, SaveDialogStartsFromTheStoredPath) {
    edit();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].initialDir, "/alt");
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Kollektion");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Statistik-Kollektion (*.col)|*.col|");
    EXPECT_TRUE(ui.fileDialogs[0].save);
    EXPECT_EQ(selected(), -1); // Cancel clears the selection
}

TEST_F(EditCollectCommand, RefusalsKeepTheOldFileAndTheSelection) {
    // Only the last extension counts, so this name is refused in spite of the ".col" inside it.
    ui.fileAnswers.push_back(dir.file("neu.col.txt"));
    edit();
    EXPECT_EQ(ui.boxes.at(0).title, "Ungültige Dateiendung");
    EXPECT_EQ(selected(), 1);

    // The file has to exist before the next edit, or the question about overwriting would not
    // appear.
    WriteBytes(existing, "x");
    ui.fileAnswers.push_back(existing);
    ui.boxAnswers.push_back(ui::Answer::Cancel);
    edit();
    EXPECT_EQ(ui.boxes.at(1).title, "Datei existiert bereits");
    EXPECT_EQ(selected(), 1);

    // Taking away the owner's write permission makes the file read-only, which adds a second
    // question after the one about overwriting.
    std::filesystem::permissions(existing, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ui.fileAnswers.push_back(existing);
    ui.boxAnswers.push_back(ui::Answer::Ok);
    ui.boxAnswers.push_back(ui::Answer::No);
    edit();
    // Index 3, since the boxes add up over the edits: 0 for the extension, 1 for the cancelled
    // overwrite, 2 for the confirmed one and 3 for the read-only file.
    EXPECT_EQ(ui.boxes.at(3).title, "Marovane - Vektorfelder aus Kollektion entfernen");
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(IsReadOnly(existing), true);
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), "/alt/Kollektion.col");

    ui.fileAnswers.push_back(existing);
    ui.boxAnswers.push_back(ui::Answer::Ok);
    // Only this second agreement lifts the write protection and lets the new name into the record;
    // after the earlier No both were unchanged.
    ui.boxAnswers.push_back(ui::Answer::Yes);
    edit();
    EXPECT_EQ(IsReadOnly(existing), false);
    EXPECT_EQ(ValueOf<std::string>(*event, "FileName"), existing);
    EXPECT_EQ(selected(), -1);
}

TEST_F(EditCommand, CommandsWithoutParametersSayso) {
    for (std::int32_t id : {20001, 20003, 40001, 40105, 50101, 50106, 99999}) {
        EditorFixture f;
        MacroEventPtr event = f.seed(id, {});
        f.select(0);
        cmdEditMacroEvent_Click(f.editor);
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.boxes[0].text,
                  "Dieser Makro-Befehl hat keine Parameter, die bearbeitet werden könnten!");
        EXPECT_EQ(f.ui.boxes[0].title, "Marovane  -  Parameter bearbeiten");
        EXPECT_EQ(f.ui.boxes[0].icon, ui::Icon::Information);
        EXPECT_EQ(f.selected(), -1);
        // The single entry is the event id: the message must not leave any parameter behind in the
        // record.
        EXPECT_EQ(event->entries().size(), 1u);
    }
}

} // namespace
} // namespace marovane::test
