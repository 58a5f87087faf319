/*
 * Plays the statistics menu through from the first message to the refreshed file list. Each test
 * queues the user's answers in the scripted user interface, runs one command through MenuFixture,
 * and then checks the recorded boxes, dialogs and inputs. The sequence is fixed: an explanation,
 * the choice of the collection, for the dissipation the viscosity, a second explanation, the
 * choice of the result file, and the computation. An empty answer queue stands for Cancel, so
 * leaving out an answer ends a command at that step.
 */
#include "statistics/StatisticsMenu.h"

#include "statistics/Dissipation.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"
#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::CollectionBuilder;

constexpr const char* FirstBoxStart = "Wählen sie zunächst die Statistik-Kollektion (Datei mit "
                                      "Endung '.col') aus, die für die Berechnung ";

// Three entries of a 3 x 3 grid, all valid, with gradients in both directions.
std::string SmallCollection() {
    CollectionBuilder b(3, 3);
    b.lastX = b.lastY = 2;
    // The entries differ through k, so the fluctuations are not zero. For i = j = 1, u is 1.5, 2.5
    // and 3.5 with the mean 2.5, and v is -0.75, -1.5 and -2.25 with the mean -1.5.
    for (int k = 1; k <= 3; ++k)
        b.add([k](int i, int j) { return k * i + 0.5 * j * j; },
              [k](int i, int j) { return -k * j + 0.25 * i * k; }, [](int, int) { return true; });
    return b.bytes();
}

struct Result {
    std::vector<double> x, y;
    std::vector<std::int32_t> status;
    // Compares all three lists by value; a NaN in one of them would make even equal results
    // differ.
    bool operator==(const Result&) const = default;
};

// Copies the grids into vectors, so the result no longer depends on the program it came from.
Result ResultOf(const VectorField& f) {
    return {{f.CompX.data(), f.CompX.data() + f.CompX.count()},
            {f.CompY.data(), f.CompY.data() + f.CompY.count()},
            {f.VecStatus.data(), f.VecStatus.data() + f.VecStatus.count()}};
}

struct MenuFixture {
    // Has to stand before the collection's path, whose initializer uses it; members are
    // initialized in the order of their declaration.
    test::Fixture fx;
    std::string collection = fx.dir.file("Messung1.col");
    int refreshes = 0;
    std::function<void()> onRefresh;

    MenuFixture() { test::WriteBytes(collection, SmallCollection()); }
    void run(StatisticsCommand command) {
        RunStatisticsCommand(fx.program, command, fx.dir.path(), [this] {
            ++refreshes;
            // Calling an empty std::function throws, and most tests set no hook.
            if (onRefresh) onRefresh();
        });
    }
};

void ExpectInformation(const ui::MessageBoxRequest& box, const std::string& text,
                       const std::string& title) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
}

// Takes each command through with all answers given, and compares the field it leaves with the one
// from a direct call of the computation.
TEST(StatisticsMenu, EveryCommandGuidesToItsComputation) {
    using Direct = std::function<void(Program&, const std::string&, const std::string&)>;
    struct Case {
        StatisticsCommand command;
        const char* title;
        const char* firstEnd;
        std::string second;
        const char* suffix;
        Direct direct;
    } cases[] = {
        {StatisticsCommand::Average, "Marovane - Mittelwert berechnen",
         "des Mittelwertes benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit den Mittelwerten) "
         "gespeichert werden soll...",
         "AVG", CalcAverage},
        {StatisticsCommand::StdDeviation, "Marovane - Standardabweichung berechnen",
         "der Standardabweichung benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit den "
         "Standardabweichungen) gespeichert werden soll...",
         "RMS", CalcStdDeviation},
        {StatisticsCommand::AvgUsAndVs, "Marovane - <u' ²> und <v' ²> berechnen",
         "von <u' ²> und <v' ²> benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit <u' ²> und "
         "<v' ²>) gespeichert werden soll...",
         "UsAndVs", CalcAvgUsAndVs},
        {StatisticsCommand::AvgUsTimesVs, "Marovane - <u' v'> berechnen",
         "von <u' v'> benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit <u' v'>) "
         "gespeichert werden soll...",
         "UsTimesVs", CalcAvgUsTimesVs},
        {StatisticsCommand::Tu, "Marovane - Turbulenzgrad und -produktion berechnen",
         "von Turbulenzgrad und -produktion benutzt werden soll...",
         "Wählen Sie nun den Dateinamen, unter dem das erzeugte Vektorfeld (mit Turbulenzgrad "
         "und -produktion) gespeichert werden soll...",
         "TU", CalcTu},
        {StatisticsCommand::Dissipation, "Marovane - Energiedissipationsrate berechnen",
         "der Energiedissipationsrate (für isotrope Turbulenz) benutzt werden soll...",
         "Die verwendete kinenamtische Viskosität beträgt:  1.5E-05 m/s²\n\nWählen Sie nun den "
         "Dateinamen, unter dem das erzeugte Vektorfeld (mit der Energiedissipationsrate als "
         "x-Komponente) gespeichert werden soll...",
         "DISS",
         [](Program& p, const std::string& c, const std::string& r) {
             // The same viscosity as the answer typed below, otherwise the two fields could not be
             // equal.
             CalcDissipation(p, c, 15E-6, r);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MenuFixture m;
        const std::string folder = m.fx.dir.path() + "/";
        const std::string result = folder + "Messung1" + c.suffix + ".krd";
        // The answers are used in order, first for the open dialog and then for the save dialog.
        m.fx.ui.fileAnswers = {m.collection, result};
        // Queued for every command, though only the dissipation asks for it; the count of inputs
        // below proves that the others do not.
        m.fx.ui.inputAnswers = {"15E-6"};
        bool hiddenWhileComputing = false;
        // Looks at the window while the computation runs, since afterwards the bar is hidden and
        // the buttons are back. The flag stays set once the state has been seen.
        m.fx.ui.onPumpEvents = [&] {
            const auto& s = m.fx.ui.statistics;
            if (s.barVisible && !s.startButtonsVisible) hiddenWhileComputing = true;
        };
        bool resultThereAtRefresh = false;
        // Records at the moment of the refresh whether the file is there; a check after the run
        // could not tell which came first.
        m.onRefresh = [&] { resultThereAtRefresh = std::filesystem::exists(result); };
        m.run(c.command);

        ASSERT_EQ(m.fx.ui.boxes.size(), 2u);
        ExpectInformation(m.fx.ui.boxes[0], std::string(FirstBoxStart) + c.firstEnd, c.title);
        ExpectInformation(m.fx.ui.boxes[1], c.second, c.title);
        ASSERT_EQ(m.fx.ui.fileDialogs.size(), 2u);
        const ui::FileDialogRequest& open = m.fx.ui.fileDialogs[0];
        EXPECT_FALSE(open.save);
        EXPECT_EQ(open.filter, "Statistik-Kollektion (*.col)|*.col");
        EXPECT_EQ(open.filterIndex, 1);
        // The open dialog starts in the folder handed to the command, whereas the save dialog
        // starts in the folder of the chosen collection, with a separator at its end.
        EXPECT_EQ(open.initialDir, m.fx.dir.path());
        EXPECT_EQ(open.fileName, "");
        // Opening demands a file that exists, while saving asks before it overwrites one.
        EXPECT_EQ(open.flags, unsigned(ui::HideReadOnly | ui::FileMustExist | ui::PathMustExist));
        const ui::FileDialogRequest& save = m.fx.ui.fileDialogs[1];
        EXPECT_TRUE(save.save);
        EXPECT_EQ(save.filter, "Kalmorind-Datei (*.krd)|*.krd");
        EXPECT_EQ(save.filterIndex, 1);
        EXPECT_EQ(save.initialDir, folder);
        EXPECT_EQ(save.fileName, std::string("Messung1") + c.suffix + ".krd");
        EXPECT_EQ(save.flags, unsigned(ui::HideReadOnly | ui::OverwritePrompt));
        EXPECT_EQ(m.fx.ui.inputs.size(), c.command == StatisticsCommand::Dissipation ? 1u : 0u);

        EXPECT_TRUE(hiddenWhileComputing);
        EXPECT_TRUE(m.fx.ui.statistics.startButtonsVisible);
        EXPECT_FALSE(m.fx.ui.statistics.barVisible);
        EXPECT_EQ(m.refreshes, 1);
        EXPECT_TRUE(resultThereAtRefresh);

        // The menu ran the command's own computation on the chosen collection.
        Result viaMenu = ResultOf(m.fx.program.field);
        // A second program computes from the same collection file. The path has to be the same as
        // well, because the comment of the field names it.
        test::Fixture direct;
        c.direct(direct.program, m.collection, direct.dir.file("direkt.krd"));
        EXPECT_EQ(viaMenu, ResultOf(direct.program.field));
        EXPECT_EQ(m.fx.program.field.FieldComment, direct.program.field.FieldComment);
    }
}

// Text that is no number counts as 0 and is refused like a typed 0. A refusal ends the command
// before the save dialog, so only one file dialog has been shown. An accepted value goes on to the
// second explanation, which repeats it in the program's own notation.
TEST(StatisticsMenu, ViscosityInputAndItsRefusal) {
    struct Case {
        const char* answer;
        const char* refusal; // empty: accepted
        const char* shown;
    } cases[] = {
        {"abc", "Ihre Eingabe lautete:  0 m/s²\n\nSie müssen eine Zahl > 0 eingeben!", ""},
        {"0", "Ihre Eingabe lautete:  0 m/s²\n\nSie müssen eine Zahl > 0 eingeben!", ""},
        {"-1", "Ihre Eingabe lautete:  -1 m/s²\n\nSie müssen eine Zahl > 0 eingeben!", ""},
        {"0.00001", "", "1E-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        MenuFixture m;
        m.fx.ui.fileAnswers = {m.collection}; // the save dialog is cancelled
        m.fx.ui.inputAnswers = {std::string(c.answer)};
        m.run(StatisticsCommand::Dissipation);

        ASSERT_EQ(m.fx.ui.inputs.size(), 1u);
        EXPECT_EQ(m.fx.ui.inputs[0].prompt,
                  "Bitte geben Sie die kinematische Viskosität [m/s²] an:");
        EXPECT_EQ(m.fx.ui.inputs[0].title, "Marovane - Energiedissipationsrate berechnen");
        EXPECT_EQ(m.fx.ui.inputs[0].defaultText, "15E-6");
        ASSERT_EQ(m.fx.ui.boxes.size(), 2u);
        const ui::MessageBoxRequest& box = m.fx.ui.boxes[1];
        // Tests the first character, so an empty string means that the input is accepted.
        if (*c.refusal) {
            EXPECT_EQ(box.text, c.refusal);
            EXPECT_EQ(box.title, "Marovane - Fehlerhafte Eingabe");
            EXPECT_EQ(box.icon, ui::Icon::Exclamation);
            EXPECT_EQ(m.fx.ui.fileDialogs.size(), 1u);
        } else {
            // Only the first line shows the viscosity; the full text is checked with the commands
            // above.
            EXPECT_EQ(box.text.substr(0, box.text.find('\n')),
                      std::string("Die verwendete kinenamtische Viskosität beträgt:  ") + c.shown +
                          " m/s²");
            EXPECT_EQ(m.fx.ui.fileDialogs.size(), 2u);
        }
        // Neither way reaches the computation: the input is refused or the save dialog is
        // cancelled.
        EXPECT_EQ(m.refreshes, 0);
    }
}

// An extension is replaced if there is one and added if there is none. The dot in "mess.reihe"
// belongs to the folder and must not be taken for the start of an extension.
TEST(StatisticsMenu, ChosenNamesGetTheirExtensionsForced) {
    struct Case {
        std::string chosen, typed;          // relative to the folder
        std::string collection, initialDir; // relative; the proposal is always SerieAVG.krd
        std::string result;
    } cases[] = {
        {"Serie.COL", "Ergebnis.txt", "Serie.col", "", "Ergebnis.krd"},
        {"Serie", "Ergebnis", "Serie.col", "", "Ergebnis.krd"},
        {"mess.reihe/Serie", "mess.reihe/Ergebnis", "mess.reihe/Serie.col", "mess.reihe/",
         "mess.reihe/Ergebnis.krd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        MenuFixture m;
        auto in = [&](const std::string& name) { return m.fx.dir.file(name); };
        // Needed in each round, because every MenuFixture works in a new folder.
        std::filesystem::create_directory(in("mess.reihe"));
        test::WriteBytes(in(c.collection), SmallCollection());
        m.fx.ui.fileAnswers = {in(c.chosen), in(c.typed)};
        m.run(StatisticsCommand::Average);

        ASSERT_EQ(m.fx.ui.fileDialogs.size(), 2u);
        EXPECT_EQ(m.fx.ui.fileDialogs[1].initialDir, in(c.initialDir));
        EXPECT_EQ(m.fx.ui.fileDialogs[1].fileName, "SerieAVG.krd");
        // The comment names the collection that was really read, so it shows the forced extension.
        EXPECT_EQ(m.fx.program.field.FieldComment,
                  "Mittelwerte erzeugt aus der Kollektion: " + in(c.collection));
        EXPECT_TRUE(std::filesystem::exists(in(c.result)));
        // Just the two explanations; a third box would be an error message.
        EXPECT_EQ(m.fx.ui.boxes.size(), 2u);
    }
}

TEST(StatisticsMenu, FileListIsRefreshedWhateverTheComputationReported) {
    // Another extension typed: the same name with ".col" does not exist and is no collection.
    MenuFixture m;
    // Serie.dat turns into Serie.col, which no one has written, so the failure comes only in the
    // computation, after both dialogs.
    m.fx.ui.fileAnswers = {m.fx.dir.file("Serie.dat"), m.fx.dir.file("SerieAVG.krd")};
    m.run(StatisticsCommand::Average);
    ASSERT_EQ(m.fx.ui.boxes.size(), 3u);
    EXPECT_EQ(m.fx.ui.boxes[2].text, "Dies ist keine gültige COL-Datei!");
    EXPECT_EQ(m.fx.ui.fileDialogs[1].fileName, "SerieAVG.krd");
    // The refresh follows the computation even though it has failed and left no result file.
    EXPECT_EQ(m.refreshes, 1);
    EXPECT_FALSE(std::filesystem::exists(m.fx.dir.file("SerieAVG.krd")));
}

// Cancels at each step in turn and expects no further box, no refresh and no loaded field. An
// empty viscosity counts as Cancel here, unlike the text "abc", which is refused with a message.
TEST(StatisticsMenu, CancelEndsQuietly) {
    struct Case {
        const char* what;
        StatisticsCommand command;
        std::deque<std::optional<std::string>> files, inputs;
        // How far the command got: Cancel in the open dialog leaves one box and one dialog, Cancel
        // in the save dialog two of each. The viscosity is asked for between them, before the
        // second explanation.
        std::size_t boxes, dialogs;
    } cases[] = {
        {"open dialog", StatisticsCommand::Average, {}, {}, 1, 1},
        {"save dialog", StatisticsCommand::Tu, {"Messung1.col"}, {}, 2, 2},
        {"viscosity cancelled", StatisticsCommand::Dissipation, {"Messung1.col"}, {}, 1, 1},
        {"viscosity empty", StatisticsCommand::Dissipation, {"Messung1.col"}, {""}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuFixture m;
        // The table can hold only bare names, since the folder is not known until the fixture
        // exists.
        for (const auto& name : c.files)
            m.fx.ui.fileAnswers.push_back(m.fx.dir.file(*name));
        m.fx.ui.inputAnswers = c.inputs;
        m.run(c.command);
        EXPECT_EQ(m.fx.ui.boxes.size(), c.boxes);
        EXPECT_EQ(m.fx.ui.fileDialogs.size(), c.dialogs);
        EXPECT_EQ(m.refreshes, 0);
        // A new program has no columns, so 0 shows that no collection was read into the field.
        EXPECT_EQ(m.fx.program.field.ColumnCount, 0);
        EXPECT_TRUE(m.fx.ui.statistics.values.empty());
    }
}

} // namespace
} // namespace marovane
