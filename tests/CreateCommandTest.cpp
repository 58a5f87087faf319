/*
 * Drives the handler that adds a command to a macro, with scripted answers in place of real
 * dialogs, and checks both the questions asked and the event stored. A run queues its answers
 * first, then calls cmdNewMacroEvent_Click, and afterwards reads the recorded requests and the
 * macro. The chooser answer selects the command and with it the dialogs that follow, and a dialog
 * that finds no queued answer behaves as if cancelled. Many table tests build a new EditorFixture
 * for each case, so that macros, answers and recorded boxes do not run into each other. The others
 * work on the fixture they inherit, where these pile up.
 */
#include "editor/CreateCommand.h"
#include "EditorFixture.h"
#include "fields/system/FileAttributes.h"
#include "macro/EventText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace marovane::test {
namespace {

// Passed to every click, and expected back as the initial directory of the file dialogs.
constexpr const char* Folder = "/daten/piv";

// EditorFixture is a base of its own beside testing::Test, so a table test can also create it as a
// plain local object. created() reads the last record, which is the new event only if nothing was
// selected or the macro was empty; after an insertion further up it would return an older one.
class CreateCommand : public EditorFixture, public testing::Test {
  protected:
    // Picks the command in the chooser and runs "Befehl &einfügen".
    void create(std::int32_t id) {
        // Chooser answers are keys made of K and the decimal id, for example K20001. The key has
        // to be queued before the click, because the handler runs through all its dialogs before
        // it returns, and so do any further answers the command needs.
        dialogs.chooserAnswers.push_back("K" + std::to_string(id));
        cmdNewMacroEvent_Click(editor, Folder);
    }
    // The command that the last creation appended to a macro that was empty.
    const MacroEvent& created() const { return record(program.macro.count()); }
    // Of use only in tests that start from an empty macro; those that seed events compare the
    // count instead.
    bool nothingCreated() const { return program.macro.count() == 0; }
};

// Checks the stored type as well as the value, since a number kept as text or in another width
// would be a different macro value. On a mismatch the failure is recorded and a default T is
// returned, so the test goes on to its other checks instead of ending in the exception std::get
// would throw.
template <class T> T ValueOf(const MacroEvent& event, const char* key) {
    const MacroValue& value = event.value(key);
    EXPECT_TRUE(std::holds_alternative<T>(value)) << key << " has another value type";
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

TEST_F(CreateCommand, CancelInTheChooserCreatesNothing) {
    seed({20001});
    select(0);
    cmdNewMacroEvent_Click(editor, Folder);
    EXPECT_EQ(dialogs.chooserShows, 1);
    EXPECT_EQ(program.macro.count(), 1);
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CreateCommand, ACommandWithoutParametersHoldsOnlyItsIdAsDouble) {
    create(20001);
    ASSERT_EQ(program.macro.count(), 1);
    EXPECT_EQ(KeysOf(created()), (std::vector<std::string>{"EventId"}));
    // The key is stored as EventId but asked for as EventID, so this also requires a lookup that
    // ignores case.
    EXPECT_EQ(ValueOf<double>(created(), "EventID"), 20001.0);
    // Display lines count from 0 and macro events from 1, so line(0) and at(1) belong to the same
    // command.
    EXPECT_EQ(program.macro.lines().line(0), "Aktuelles Vektorfeld in Buffer kopieren");
    EXPECT_EQ(program.CurrentMacroEvent, program.macro.at(1));
    EXPECT_TRUE(ui.boxes.empty() && ui.inputs.empty() && dialogs.shown.size() == 1);
}

TEST_F(CreateCommand, NewCommandGoesBeforeTheSelectedLine) {
    struct Case {
        int selectedLine;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {-1, {20003, 20004, 20005, 40001}},
        {0, {40001, 20003, 20004, 20005}},
        {1, {20003, 40001, 20004, 20005}},
        {2, {20003, 20004, 40001, 20005}}, // before the last, not after it
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.seed({20003, 20004, 20005});
        f.select(c.selectedLine);
        f.dialogs.chooserAnswers.push_back("K40001");
        cmdNewMacroEvent_Click(f.editor, Folder);
        EXPECT_EQ(f.ids(), c.expected) << "selected " << c.selectedLine;
        EXPECT_EQ(f.selected(), -1);
        // The display lines are kept beside the events, so an insertion has to shift both in step;
        // a line added at the wrong place would show up here even with the ids in order.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.program.macro.lines().line(k), EventText(c.expected[k], true));
    }
}

TEST_F(CreateCommand, AfterAnInsertionTheNextCommandIsAppended) {
    create(40101);
    select(0);
    create(40102);
    create(40103);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40102, 40101, 40103}));
}

TEST_F(CreateCommand, SaveAndExportCommandsProposeTheirPrefix) {
    // Nothing is selected here, so the nine commands pile up in one macro, each new one last. That
    // is why created() finds the newest and why the number of recorded presets must equal the
    // macro count after each round.
    const std::pair<std::int32_t, const char*> cases[] = {
        {10001, ""},        {10101, "VF of "},  {10301, "VF of "},
        {10102, "SW of "},  {10201, "SW of "},  {10302, "SW of "},
        {10103, "VOR of "}, {10202, "VOR of "}, {10104, "VP of "},
    };
    for (auto [id, prefix] : cases) {
        // The blanks at the start of the prefix and at the end of the postfix are there to reveal
        // any trimming on the way into the event.
        dialogs.prefixPostfixAnswers.push_back(PrefixPostfixTexts{" sub/", "_neu "});
        create(id);
        ASSERT_EQ(dialogs.prefixPostfixPresets.size(), program.macro.count());
        EXPECT_EQ(dialogs.prefixPostfixPresets.back(), (PrefixPostfixTexts{prefix, ""})) << id;
        EXPECT_EQ(KeysOf(created()), (std::vector<std::string>{"EventId", "Prefix", "Postfix"}));
        EXPECT_EQ(ValueOf<std::string>(created(), "Prefix"), " sub/"); // unchanged, not trimmed
        EXPECT_EQ(ValueOf<std::string>(created(), "Postfix"), "_neu ");
    }
}

TEST_F(CreateCommand, CancelInAParameterDialogCreatesNothingAndKeepsTheSelection) {
    seed({20001});
    // No answer is queued for the parameter dialogs, so each of these commands is chosen and then
    // cancelled one step later. The seeded event must remain the only one, still selected.
    for (std::int32_t id : {10103, 30001, 30002, 30003, 40201, 40202}) {
        select(0);
        create(id);
        EXPECT_EQ(program.macro.count(), 1) << id;
        EXPECT_EQ(selected(), 0) << id;
    }
    // Six commands with two dialogs each, the chooser and the parameter dialog, make 12. A smaller
    // number would mean that a command gave up before asking.
    EXPECT_EQ(dialogs.shown.size(), 12u);
}

TEST_F(CreateCommand, CommentIsStoredAsTypedUnlessItIsBlank) {
    // nullopt stands for Cancel, and "" for an input confirmed empty. Blanks alone count as no
    // comment, but they are looked at only for that decision: the last case is stored with its
    // leading and trailing blanks.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"   ", false}, {"", false}, {std::nullopt, false}, {"  Ölfilm, 2. Lauf ", true}};
    for (const auto& [answer, stored] : cases) {
        EditorFixture f;
        f.ui.inputAnswers.push_back(answer);
        f.dialogs.chooserAnswers.push_back("K10002");
        cmdNewMacroEvent_Click(f.editor, Folder);
        ASSERT_EQ(f.ui.inputs.size(), 1u);
        EXPECT_EQ(f.ui.inputs[0].prompt, "Sie können nun eine Kommentarzeile eingeben, die dann "
                                         "dem Info-Text hinzugefügt wird.");
        EXPECT_EQ(f.ui.inputs[0].title, "Marovane  -  Kommentar einfügen");
        EXPECT_EQ(f.ui.inputs[0].defaultText, "");
        ASSERT_EQ(f.program.macro.count(), stored ? 1 : 0);
        if (stored) {
            EXPECT_EQ(ValueOf<std::string>(f.record(1), "Comment"), *answer);
        }
    }
}

TEST_F(CreateCommand, BufferFileMustBeAVectorField) {
    // The extension is compared without regard to case and taken from the file name alone, so
    // /daten.krd/ohne is refused although its folder ends in .krd. The test creates none of these
    // files, so the decision rests on the path text.
    const std::pair<const char*, bool> cases[] = {
        {"/daten/a.KRD", true},  {"/daten/b.vec", true}, {"/daten/c.Dat", true},
        {"/daten/d.txt", false}, {"/daten/ohne", false}, {"/daten.krd/ohne", false},
    };
    for (auto [path, accepted] : cases) {
        EditorFixture f;
        // A name left over from an earlier dialog, set so that the empty fileName expected below
        // proves it is cleared before opening. The save dialog of command 40002 keeps such a name
        // instead.
        f.editor.commonDialog.FileName = "/alt/x.krd";
        f.ui.fileAnswers.push_back(path);
        f.dialogs.chooserAnswers.push_back("K20002");
        cmdNewMacroEvent_Click(f.editor, Folder);
        ASSERT_EQ(f.ui.fileDialogs.size(), 1u);
        const ui::FileDialogRequest& request = f.ui.fileDialogs[0];
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.fileName, "");
        EXPECT_EQ(request.filter, "Alle Dateien (*.*)|*.*|Vektorfelder (*.krd;*.vec;*.dat)|"
                                  "*.krd;*.vec;*.dat");
        // Filter entries are pairs of description and pattern counted from 1, so 2 preselects the
        // vector field entry.
        EXPECT_EQ(request.filterIndex, 2);
        EXPECT_EQ(request.initialDir, Folder);
        EXPECT_TRUE(request.flags & ui::FileMustExist);
        EXPECT_TRUE(request.flags & ui::HideReadOnly);
        if (accepted) {
            ASSERT_EQ(f.program.macro.count(), 1) << path;
            EXPECT_EQ(ValueOf<std::string>(f.record(1), "FileName"), path);
            EXPECT_TRUE(f.ui.boxes.empty());
        } else {
            EXPECT_EQ(f.program.macro.count(), 0) << path;
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0].text, "Dieses Dateiformat ist ungültig! Sie können nur "
                                          "Dateien mit Endung .dat oder .vec öffnen.");
            EXPECT_EQ(f.ui.boxes[0].title, "Ungültiges Dateiformat");
            EXPECT_EQ(f.ui.boxes[0].icon, ui::Icon::Exclamation);
            EXPECT_EQ(f.ui.boxes[0].buttons, ui::Buttons::Ok);
        }
    }
}

TEST_F(CreateCommand, CancelInTheBufferFileDialogEndsQuietly) {
    // No file answer is queued, so the dialog is cancelled. Unlike a wrong extension, this must
    // not bring up a message box.
    create(20002);
    EXPECT_TRUE(nothingCreated());
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CreateCommand, FaultVectorCriteriaBecomeTwentyFourKeysInOrder) {
    // Only some members are set; the rest keep their defaults, and the checks below rely on that
    // too, such as ChkAbsInterval being 0 and OptXCompIntOut being false.
    FaultVectorSettings s;
    s.chkAbsDeviation = 1;
    s.txtAbsDeviation = "30";
    s.optAbsIntOut = true;
    s.txtAbsIntMin = "0";
    s.txtAbsIntMax = "10";
    s.txtDirDeviation = "10";
    s.chkYComp = 1;
    s.txtXCompIntMin = "-10";
    s.compareVectorType = 3;
    s.cboLocalMiddleX = s.cboLocalMiddleY = s.cboMedianX = s.cboMedianY = 2;
    s.txtUserVectorX = "0";
    s.txtUserVectorY = ".5";
    s.logicalOr = true;
    dialogs.faultVectorAnswers.push_back(s);
    create(30001);
    ASSERT_EQ(dialogs.faultVectorPresets.size(), 1u);
    EXPECT_FALSE(dialogs.faultVectorPresets[0]); // the designed state
    // EventId and the 24 criteria make 25 keys. Comparing whole vectors fixes their order as well,
    // so adding or moving a key in the event breaks this check.
    EXPECT_EQ(KeysOf(created()),
              (std::vector<std::string>{
                  "EventId",         "ChkAbsDeviation",   "TxtAbsDeviation", "ChkAbsInterval",
                  "OptAbsIntOut",    "TxtAbsIntMin",      "TxtAbsIntMax",    "ChkDirDeviation",
                  "TxtDirDeviation", "ChkXComp",          "OptXCompIntOut",  "TxtXCompIntMin",
                  "TxtXCompIntMax",  "ChkYComp",          "OptYCompIntOut",  "TxtYCompIntMin",
                  "TxtYCompIntMax",  "CompareVectorType", "CboLocalMiddleX", "CboLocalMiddleY",
                  "CboMedianX",      "CboMedianY",        "TxtUserVectorX",  "TxtUserVectorY",
                  "LogicalOr"}));
    // Check boxes and list choices are stored as 16-bit integers, option buttons as bool and input
    // fields as text. Numbers typed by the user therefore stay strings, "-10" and ".5" included.
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "ChkAbsDeviation"), 1);
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "ChkAbsInterval"), 0);
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "ChkYComp"), 1);
    EXPECT_EQ(ValueOf<bool>(created(), "OptAbsIntOut"), true);
    EXPECT_EQ(ValueOf<bool>(created(), "OptXCompIntOut"), false);
    EXPECT_EQ(ValueOf<std::string>(created(), "TxtXCompIntMin"), "-10");
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "CompareVectorType"), 3);
    for (const char* key : {"CboLocalMiddleX", "CboLocalMiddleY", "CboMedianX", "CboMedianY"})
        EXPECT_EQ(ValueOf<std::int16_t>(created(), key), 2) << key;
    EXPECT_EQ(ValueOf<std::string>(created(), "TxtUserVectorY"), ".5");
    EXPECT_EQ(ValueOf<bool>(created(), "LogicalOr"), true);
}

TEST_F(CreateCommand, MirrorTransformationAndVectorKeepTheirTypes) {
    // The four commands of this test go into one macro, so mirror, transformation and the two
    // vectors become records 1 to 4. Each answer is queued just before its own command.
    dialogs.mirrorAnswers.push_back(MirrorSettings{1, 0});
    create(30002);
    EXPECT_EQ(KeysOf(created()), (std::vector<std::string>{"EventId", "ChkPosX", "ChkPosY"}));
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "ChkPosX"), 1);
    EXPECT_EQ(ValueOf<std::int16_t>(created(), "ChkPosY"), 0);
    EXPECT_FALSE(dialogs.mirrorPresets.at(0));

    dialogs.trafoAnswers.push_back(TrafoTexts{"2", "-1", ".5", "", "2", "3"});
    create(30003);
    EXPECT_EQ(KeysOf(created()),
              (std::vector<std::string>{"EventId", "TxtFakX", "TxtFakY", "TxtDeltaX", "TxtDeltaY",
                                        "TxtFakVecX", "TxtFakVecY"}));
    EXPECT_EQ(ValueOf<std::string>(created(), "TxtDeltaX"), ".5");
    // A field left empty is stored as empty text and not turned into a zero.
    EXPECT_EQ(ValueOf<std::string>(created(), "TxtDeltaY"), "");
    EXPECT_EQ(ValueOf<std::string>(created(), "TxtFakVecY"), "3");

    dialogs.vectorAnswers.push_back(VectorComponents{0.5, -1.25});
    create(40201);
    dialogs.vectorAnswers.push_back(VectorComponents{2, 3});
    create(40202);
    ASSERT_EQ(dialogs.vectorCalls.size(), 2u);
    EXPECT_EQ(dialogs.vectorCalls[0].caption, "Zu addierender Vektor");
    EXPECT_EQ(dialogs.vectorCalls[1].caption, "Zu subtrahierender Vektor");
    EXPECT_EQ(dialogs.vectorCalls[0].preset, (VectorComponents{0, 0}));
    // Vector components arrive as numbers and are stored as double, whereas the transformation
    // factors above stay text.
    EXPECT_EQ(ValueOf<double>(record(3), "XComp"), 0.5);
    EXPECT_EQ(ValueOf<double>(record(3), "YComp"), -1.25);
    EXPECT_EQ(ValueOf<double>(record(4), "XComp"), 2);
}

// Answers of the two questions and the save dialog, and what the command then holds.
struct VortexCase {
    // Answer to the first question, whether the maxima go to a text file; only Yes leads to the
    // save dialog.
    ui::Answer textFile;
    std::optional<std::string> chosen; // the save dialog's answer (only asked after Yes)
    // Answer to the second question, which follows whatever came of the first.
    ui::Answer autoTrafo;
    bool created;
    std::string fileName;
    bool storedAutoTrafo;
};

TEST_F(CreateCommand, VortexCentreQuestions) {
    // The command is created if it has something to do: a chosen file, the automatic
    // transformation, or both. Cancelling the save dialog after Yes counts like No for the file,
    // so with Yes to the second question the command still comes about with an empty FileName, and
    // with No nothing is created.
    const VortexCase cases[] = {
        {ui::Answer::No, std::nullopt, ui::Answer::No, false, "", false},
        {ui::Answer::No, std::nullopt, ui::Answer::Yes, true, "", true},
        {ui::Answer::Yes, "/daten/Maxima.txt", ui::Answer::No, true, "/daten/Maxima.txt", false},
        {ui::Answer::Yes, "/daten/Maxima.txt", ui::Answer::Yes, true, "/daten/Maxima.txt", true},
        {ui::Answer::Yes, std::nullopt, ui::Answer::No, false, "", false},
        {ui::Answer::Yes, std::nullopt, ui::Answer::Yes, true, "", true},
    };
    for (const VortexCase& c : cases) {
        EditorFixture f;
        f.editor.commonDialog.FileName = "/frueher/Maxima.txt";
        // The box answers are used in the order they are queued, so the text file question must
        // come before the transformation question.
        f.ui.boxAnswers.push_back(c.textFile);
        f.ui.boxAnswers.push_back(c.autoTrafo);
        // Queued in every case, but after a No to the text file no save dialog opens and the entry
        // stays unused.
        f.ui.fileAnswers.push_back(c.chosen);
        f.dialogs.chooserAnswers.push_back("K40002");
        cmdNewMacroEvent_Click(f.editor, Folder);

        // Both boxes must appear even after a No or a cancelled save dialog. The assertion also
        // protects the indexing below.
        ASSERT_EQ(f.ui.boxes.size(), 2u);
        EXPECT_EQ(f.ui.boxes[0].text, "Diese Funktion sucht nach Maxima der (Swirling "
                                      "Strength)². Wollen Sie die gefundenen Maxima einer "
                                      "Textdatei hinzufügen?");
        EXPECT_EQ(f.ui.boxes[1].text,
                  "Die Vektorfelder können sofort Galilei-transformiert werden. Sie werden dann "
                  "in einem Unterverzeichnis abgespeichert, das den gleichen Namen trägt wie die "
                  "Originaldatei. Die transformierten Vektorfelder werden dann als 'Swirl1.krd', "
                  "'Swirl2.krd', ... durchnumeriert. Wollen Sie diese Transformation automatisch "
                  "durchführen lassen?");
        for (const auto& box : f.ui.boxes) {
            EXPECT_EQ(box.title, "Marovane - Wirbelzentren suchen");
            EXPECT_EQ(box.icon, ui::Icon::Question);
            EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
            EXPECT_EQ(box.defaultButton, 1);
        }
        if (c.textFile == ui::Answer::Yes) {
            ASSERT_EQ(f.ui.fileDialogs.size(), 1u);
            const ui::FileDialogRequest& request = f.ui.fileDialogs[0];
            EXPECT_TRUE(request.save);
            EXPECT_EQ(request.fileName, "/frueher/Maxima.txt"); // kept from the last use
            EXPECT_EQ(request.filter, "Textdatei (*.txt)|*.txt|");
            EXPECT_EQ(request.filterIndex, 1);
            EXPECT_EQ(request.initialDir, Folder);
            // Compared as a whole, while the open dialog is tested bit by bit, so an extra flag
            // such as FileMustExist would fail here.
            EXPECT_EQ(request.flags, unsigned(ui::HideReadOnly));
        } else {
            EXPECT_TRUE(f.ui.fileDialogs.empty());
        }
        ASSERT_EQ(f.program.macro.count(), c.created ? 1 : 0);
        // Without a created command there is no record 1 to look at.
        if (!c.created) continue;
        EXPECT_EQ(KeysOf(f.record(1)),
                  (std::vector<std::string>{"EventId", "FileName", "AutoTrafo"}));
        EXPECT_EQ(ValueOf<std::string>(f.record(1), "FileName"), c.fileName);
        EXPECT_EQ(ValueOf<bool>(f.record(1), "AutoTrafo"), c.storedAutoTrafo);
    }
}

TEST_F(CreateCommand, ViewSwitchQuestions) {
    const std::tuple<std::int32_t, const char*, const char*> questions[] = {
        {50001, "Datei-Header anzeigen?",
         "Soll der Datei-Header nach dem Einladen der jeweils aktuellen Datei in Kalmorind "
         "automatisch angezeigt werden?"},
        {50002, "Tabelle anzeigen?",
         "Soll die Tabelle nach dem Einladen der jeweils aktuellen Datei in Kalmorind "
         "automatisch angezeigt werden?"},
        {50003, "Vektorfeld zeichnen?",
         "Soll das Vektorfeld nach dem Einladen der jeweils aktuellen Datei in Kalmorind "
         "automatisch gezeichnet werden?"},
        {50004, "Koordinatensystem anzeigen?",
         "Soll das Vektorfeld in Kalmorind mit Koordinatensystem gezeichnet werden?"},
        {50005, "Richtiges Seitenverhältnis?",
         "Soll das Vektorfeld in Kalmorind mit dem richtigen Höhen-/Breitenverhältnis "
         "gezeichnet werden?"},
    };
    // Five commands with three answers each give 15 runs. No is a real setting here and is stored
    // as Checked = false; Cancel alone drops the command.
    for (auto [id, title, text] : questions) {
        for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}) {
            EditorFixture f;
            f.ui.boxAnswers.push_back(answer);
            f.dialogs.chooserAnswers.push_back("K" + std::to_string(id));
            cmdNewMacroEvent_Click(f.editor, Folder);
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0].title, title);
            EXPECT_EQ(f.ui.boxes[0].text, text);
            EXPECT_EQ(f.ui.boxes[0].icon, ui::Icon::Question);
            EXPECT_EQ(f.ui.boxes[0].buttons, ui::Buttons::YesNoCancel);
            EXPECT_EQ(f.ui.boxes[0].defaultButton, 3); // Cancel
            if (answer == ui::Answer::Cancel) {
                EXPECT_EQ(f.program.macro.count(), 0);
                continue;
            }
            ASSERT_EQ(f.program.macro.count(), 1);
            EXPECT_EQ(ValueOf<bool>(f.record(1), "Checked"), answer == ui::Answer::Yes);
        }
    }
}

TEST_F(CreateCommand, ScaleFactorFromOneTenthToTen) {
    // Starts with the question mark because the number as read is put in front of it, giving "0?
    // Ist das nicht ..." for the input 0,5.
    const std::string small =
        "? Ist das nicht etwas klein? Der von Ihnen angegebene Wert wird nicht benutzt! Geben "
        "Sie bitte einen Wert von mindestens 0.1 ein!";
    const std::string large =
        "? Ist das nicht etwas groß? Der von Ihnen angegebene Wert wird nicht benutzt! Geben Sie "
        "bitte einen Wert von höchstens 10 ein!";
    struct Case {
        std::optional<std::string> answer;
        std::optional<double> stored;
        std::string message; // empty: none
    };
    // Both limits are inclusive, so 0.1 and 10 are stored. The check works on the number read from
    // the text, where a comma ends the number: "1,5" becomes 1 and passes, "0,5" becomes 0 and is
    // refused like "abc". The message shows that number and not the input, hence .09 for 0.09. An
    // empty input ends like Cancel, without a message.
    const Case cases[] = {
        {"0.1", 0.1, ""},
        {"10", 10, ""},
        {"1,5", 1, ""},
        {"0,5", std::nullopt, "0" + small},
        {"0.09", std::nullopt, ".09" + small},
        {"20", std::nullopt, "20" + large},
        {"abc", std::nullopt, "0" + small},
        {"", std::nullopt, ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.seed({20001});
        f.select(0);
        f.ui.inputAnswers.push_back(c.answer);
        f.dialogs.chooserAnswers.push_back("K50006");
        cmdNewMacroEvent_Click(f.editor, Folder);
        const std::string what = c.answer.value_or("(Cancel)");
        ASSERT_EQ(f.ui.inputs.size(), 1u);
        EXPECT_EQ(f.ui.inputs[0].prompt,
                  "Geben Sie den neuen Skalierungsfaktor für die Vektorfeld-Darstellung ein:");
        EXPECT_EQ(f.ui.inputs[0].title, "Skalierungsfaktor ändern");
        EXPECT_EQ(f.ui.inputs[0].defaultText, "1.0");
        EXPECT_EQ(f.selected(), -1) << what; // every ending clears the selection
        if (c.message.empty()) {
            EXPECT_TRUE(f.ui.boxes.empty()) << what;
        } else {
            ASSERT_EQ(f.ui.boxes.size(), 1u) << what;
            EXPECT_EQ(f.ui.boxes[0].text, c.message);
            EXPECT_EQ(f.ui.boxes[0].title, "Wert zu klein");
            EXPECT_EQ(f.ui.boxes[0].icon, ui::Icon::Information);
            EXPECT_EQ(f.ui.boxes[0].buttons, ui::Buttons::Ok);
        }
        // The seeded event accounts for one, so a stored factor makes two.
        ASSERT_EQ(f.program.macro.count(), c.stored ? 2 : 1) << what;
        if (c.stored) {
            // The new event took the place of the selected seed, which is why it is record 1 and
            // not the last one.
            EXPECT_EQ(ValueOf<double>(f.record(1), "Value"), *c.stored);
        }
    }
}

TEST_F(CreateCommand, PaletteLimitsTakeAnyNumber) {
    const std::tuple<std::int32_t, const char*, const char*> prompts[] = {
        {50104, "Minimaler Wert für Farbpalette",
         "Geben Sie den neuen minimalen Wert für die Farbpalette des Vektorfeld-Hintergrundes "
         "ein:"},
        {50105, "Maximaler Wert für Farbpalette",
         "Geben Sie den neuen maximalen Wert für die Farbpalette des Vektorfeld-Hintergrundes "
         "ein:"},
    };
    for (auto [id, title, prompt] : prompts) {
        // There are no limits here, and text without a number is not refused either: "keine Zahl"
        // is read as 0 and stored as 0. Only an empty input or Cancel creates nothing.
        const std::pair<std::optional<std::string>, std::optional<double>> cases[] = {
            {"-3.5", -3.5},
            {"keine Zahl", 0.0},
            {"1e3", 1000.0},
            {"", std::nullopt},
            {std::nullopt, std::nullopt}};
        for (const auto& [answer, stored] : cases) {
            EditorFixture f;
            f.seed({20001});
            f.select(0);
            f.ui.inputAnswers.push_back(answer);
            f.dialogs.chooserAnswers.push_back("K" + std::to_string(id));
            cmdNewMacroEvent_Click(f.editor, Folder);
            ASSERT_EQ(f.ui.inputs.size(), 1u);
            EXPECT_EQ(f.ui.inputs[0].title, title);
            EXPECT_EQ(f.ui.inputs[0].prompt, prompt);
            EXPECT_EQ(f.ui.inputs[0].defaultText, "0.0");
            EXPECT_TRUE(f.ui.boxes.empty());
            // Cleared after Cancel too, whereas the commands with a parameter dialog keep the
            // selection when cancelled.
            EXPECT_EQ(f.selected(), -1);
            ASSERT_EQ(f.program.macro.count(), stored ? 2 : 1);
            if (stored) {
                EXPECT_EQ(ValueOf<double>(f.record(1), "Value"), *stored);
            }
        }
    }
}

// The collection command looks at the chosen file on disk, so its tests use paths inside the
// fixture's directory and reuse create() for the click.
class CreateCollectCommand : public CreateCommand {
  protected:
    // Queues the save dialog's answer and runs the command to its end. Answers to the message
    // boxes that may follow must already be queued by the caller.
    void choose(const std::string& path) {
        ui.fileAnswers.push_back(path);
        create(60001);
    }
    // Just a path: a test that needs the file writes it first. The initializer can use dir because
    // base classes are constructed before members.
    const std::string existing = dir.file("Vorhanden.col");
};

TEST_F(CreateCollectCommand, SaveDialogProposesStatistics) {
    // This old name must give way to the proposal Statistics. No file answer is queued, so the run
    // ends as a cancelled dialog, without a box.
    editor.commonDialog.FileName = "/alt/x.txt";
    create(60001);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const ui::FileDialogRequest& request = ui.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.fileName, "Statistics");
    EXPECT_EQ(request.filter, "Statistik-Kollektion (*.col)|*.col|");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.initialDir, Folder);
    EXPECT_EQ(request.flags, unsigned(ui::HideReadOnly));
    EXPECT_TRUE(nothingCreated());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CreateCollectCommand, OnlyACollectionExtensionIsTaken) {
    // The proposed name Statistics is refused as it stands, so no extension is added for the user.
    // Only the last extension counts, which rules out a.col.bak, and case is ignored.
    const std::pair<std::string, bool> cases[] = {{"Statistics", false},
                                                  {dir.file("a.txt"), false},
                                                  {dir.file("a.col.bak"), false},
                                                  {dir.file("neu.COL"), true},
                                                  {dir.file("neu.cOl"), true}};
    for (const auto& [path, accepted] : cases) {
        EditorFixture f;
        f.ui.fileAnswers.push_back(path);
        f.dialogs.chooserAnswers.push_back("K60001");
        cmdNewMacroEvent_Click(f.editor, Folder);
        ASSERT_EQ(f.program.macro.count(), accepted ? 1 : 0) << path;
        if (accepted) {
            EXPECT_EQ(ValueOf<std::string>(f.record(1), "FileName"), path);
            // None of these files exists, so an accepted path must not raise the question about an
            // existing one.
            EXPECT_TRUE(f.ui.boxes.empty());
            continue;
        }
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.boxes[0].text,
                  "Diese Dateiendung ist ungültig! Sie können nur Dateien mit Endung .col wählen.");
        EXPECT_EQ(f.ui.boxes[0].title, "Ungültige Dateiendung");
        EXPECT_EQ(f.ui.boxes[0].icon, ui::Icon::Exclamation);
    }
}

TEST_F(CreateCollectCommand, AnExistingCollectionIsAppendedToAfterConfirmation) {
    // The content does not matter here; the file only has to exist to trigger the question.
    WriteBytes(existing, "x");
    ui.boxAnswers.push_back(ui::Answer::Cancel);
    choose(existing);
    EXPECT_TRUE(nothingCreated());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Es existiert bereits eine Datei unter diesem Namen. Diese "
                                "Datei wird NICHT überschrieben! Stattdessen wird jedes "
                                "ausgewählte Vektorfeld dieser Datei HINZUGEFÜGT!");
    EXPECT_EQ(ui.boxes[0].title, "Datei existiert bereits");
    EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Information);
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(ui.boxes[0].defaultButton, 1);

    // Second pass on the same fixture: the box of the cancelled pass stays recorded, so one more
    // question makes two in the end.
    ui.boxAnswers.push_back(ui::Answer::Ok);
    choose(existing);
    ASSERT_EQ(program.macro.count(), 1);
    EXPECT_EQ(ValueOf<std::string>(created(), "FileName"), existing);
    EXPECT_EQ(ui.boxes.size(), 2u); // writable: no read-only question
}

TEST_F(CreateCollectCommand, ReadOnlyCollectionIsClearedOnlyOnYes) {
    namespace fs = std::filesystem;
    WriteBytes(existing, "x");
    // Taking away both write bits makes the file read-only and lets the end of the test tell which
    // of them comes back.
    fs::permissions(existing, fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    // Two questions follow for this file, first about its existence and then about the write
    // protection, and the answers must be queued in that order.
    ui.boxAnswers.push_back(ui::Answer::Ok);
    ui.boxAnswers.push_back(ui::Answer::No);
    choose(existing);
    EXPECT_TRUE(nothingCreated());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "ACHTUNG: Bei der von Ihnen ausgewählten Kollektion ist das "
                                "Schreibschutz-Attribut gesetzt!\n\nSoll das "
                                "Schreibschutz-Attribut entfernt werden?");
    EXPECT_EQ(ui.boxes[1].title, "Marovane - Vektorfelder aus Kollektion entfernen");
    EXPECT_EQ(ui.boxes[1].icon, ui::Icon::Question);
    EXPECT_EQ(ui.boxes[1].buttons, ui::Buttons::YesNo);
    // The second button is No, so confirming without a choice leaves the protection in place.
    EXPECT_EQ(ui.boxes[1].defaultButton, 2);
    EXPECT_EQ(IsReadOnly(existing), true);

    // The refusal left the file as it was, so the second pass meets both questions again.
    ui.boxAnswers.push_back(ui::Answer::Ok);
    ui.boxAnswers.push_back(ui::Answer::Yes);
    choose(existing);
    ASSERT_EQ(program.macro.count(), 1);
    EXPECT_EQ(IsReadOnly(existing), false); // cleared before the macro ever runs
    auto perms = fs::status(existing).permissions();
    // Clearing the attribute must not hand back the group's write permission removed above, so the
    // result is not simply a file writable for everyone.
    EXPECT_EQ(perms & fs::perms::group_write, fs::perms::none); // other permissions kept
    EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none);
}

} // namespace
} // namespace marovane::test
