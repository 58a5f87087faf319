/*
 * Drives CollectionViewer against real files in a temporary folder, with the user's choices
 * supplied by a scripted interface. The usual path is ChooseCollection, then FillListBox, then
 * cmdDelete_Click with one flag per listed line. The boxes, the listed lines and the file bytes
 * are checked afterwards. Entries are named by letters and their content depends on the letter
 * alone, so the expected file after a removal can be built from a string such as "AECD". The
 * failure tests make sure that unselected entries survive when a removal breaks off.
 */
#include "statistics/CollectionViewer.h"

#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

namespace marovane {
namespace {

using test::CollectionBuilder;

// 128 bytes of name + 6 points x 16 bytes + 1 mask byte. With the 75-byte header, entry n starts
// at 75 + (n - 1) * 225.
constexpr int EntryLength = 225; // 3 x 2 grid

// Entries named by the letters of `letters`, with components and masks that differ per entry.
CollectionBuilder Lettered(const std::string& letters) {
    CollectionBuilder b(3, 2);
    b.firstX = 1.5;
    b.lastX = 4.5;
    b.firstY = -2;
    b.lastY = 7.25;
    for (char letter : letters) {
        // The content comes from the letter and not from the position, so an entry moved to
        // another place keeps exactly the bytes that Lettered gives it there. The letters have to
        // be capitals from A on.
        int k = letter - 'A';
        b.add([k](int i, int j) { return k * 10 + i + j / 10.0; },
              [k](int i, int j) { return -k - i * j * 0.5; },
              [k](int i, int j) { return (i + j + k) % 3 != 0; });
        b.entries.back().source = "/daten/serie/" + std::string(1, letter) + ".krd";
    }
    return b;
}

std::vector<std::string> Names(const std::string& letters) {
    std::vector<std::string> names;
    for (char letter : letters)
        names.push_back("/daten/serie/" + std::string(1, letter) + ".krd");
    return names;
}

// The list selection of the lines whose entries carry the letters of `chosen`.
std::vector<bool> Selection(const std::string& letters, const std::string& chosen) {
    // For "ABCD" with "BD" chosen the flags are false, true, false, true.
    std::vector<bool> selected;
    for (char letter : letters)
        selected.push_back(chosen.find(letter) != std::string::npos);
    return selected;
}

// Uses EXPECT, so all differences in a box are reported together. It does not check that the box
// exists; the caller has to assert the number of boxes before indexing.
void ExpectBox(const ui::MessageBoxRequest& box, const std::string& text, const std::string& title,
               ui::Icon icon, ui::Buttons buttons = ui::Buttons::Ok, int defaultButton = 1) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.defaultButton, defaultButton);
}

// Lowers the file-size limit, so that writes beyond it fail as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Without this the first write beyond the limit would end the test process instead of
        // returning an error.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        // Leaves the hard limit alone, so the destructor is allowed to raise the soft limit again.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Ties the limit to a scope. Tests close that scope before they read the results.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

// The order of the members matters: path needs the folder in fx, and the viewer is built on
// fx.program.
struct CollectionViewerTest : ::testing::Test {
    test::Fixture fx;
    std::string path = fx.dir.file("Serie.col");
    CollectionViewer viewer{fx.program};

    void write(const std::string& bytes) { test::WriteBytes(path, bytes); }
    // The user picks `chosen` in the file dialog; the viewer then lists it, as when it appears.
    void open(const std::string& chosen) {
        // The answer has to be queued before ChooseCollection runs, because that call shows the
        // dialog. A viewer that has closed itself is not asked to fill its list.
        fx.ui.fileAnswers.push_back(chosen);
        viewer.ChooseCollection(fx.dir.path());
        if (!viewer.closed()) viewer.FillListBox();
    }
    void open() { open(path); }
    std::string bytes() const { return test::ReadBytes(path); }
};

TEST_F(CollectionViewerTest, ListsNameSizeAndTheTrimmedSourceNames) {
    CollectionBuilder b = Lettered("ABC");
    // The leading blanks test trimming at the front; the padding to 128 characters tests it at the
    // end. The umlaut must survive the way through Windows-1252.
    b.entries[1].source = "  /daten/Müller/B.krd";
    write(b.bytes());
    open();
    ASSERT_EQ(fx.ui.fileDialogs.size(), 1u);
    const ui::FileDialogRequest& dialog = fx.ui.fileDialogs[0];
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.filter, "Statistik-Kollektion (*.col)|*.col");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.initialDir, fx.dir.path());
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(dialog.flags, unsigned(ui::HideReadOnly | ui::FileMustExist | ui::PathMustExist));

    EXPECT_FALSE(viewer.closed());
    EXPECT_TRUE(viewer.deleteEnabled());
    EXPECT_TRUE(fx.ui.boxes.empty());
    EXPECT_EQ(viewer.collectionInfo(), "Name der Kollektion:  " + path +
                                           "\nInhalt:  3 Vektorfelder gesammelt"
                                           "\nGröße der Vektorfelder:  3 x 2");
    EXPECT_EQ(viewer.lines(), (std::vector<std::string>{"/daten/serie/A.krd", "/daten/Müller/B.krd",
                                                        "/daten/serie/C.krd"}));
    EXPECT_EQ(viewer.EntryCount(), 3);
    EXPECT_EQ(viewer.RecordLength(), EntryLength);
    EXPECT_GE(fx.ui.pumpCount, 1);
    // Each busy state that was entered must also have been left.
    EXPECT_EQ(fx.ui.busyDepth, 0);
}

TEST_F(CollectionViewerTest, ListingReadsOnlyTheSourceNames) {
    // The last entry ends right after its name: its components are never read.
    std::string full = Lettered("ABC").bytes();
    // The file ends at 75 + 450 + 128 = 653 bytes instead of 750.
    write(full.substr(0, 75 + 2 * EntryLength + 128));
    open();
    EXPECT_TRUE(fx.ui.boxes.empty());
    EXPECT_EQ(viewer.lines(), Names("ABC"));
}

// An extension in capitals becomes ".col" and a missing one is added. In the third case the dot
// belongs to the folder "mess.reihe" and must not be taken for the start of an extension. That
// folder holds a different collection, so opening the wrong file would show in the lines.
TEST_F(CollectionViewerTest, ChosenNameGetsTheCollectionExtension) {
    write(Lettered("AB").bytes());
    std::filesystem::create_directory(fx.dir.file("mess.reihe"));
    test::WriteBytes(fx.dir.file("mess.reihe/Serie.col"), Lettered("C").bytes());
    struct Case {
        std::string chosen, opened;
        std::vector<std::string> lines;
    } cases[] = {
        {fx.dir.file("Serie.COL"), path, Names("AB")},
        {fx.dir.file("Serie"), path, Names("AB")},
        {fx.dir.file("mess.reihe/Serie"), fx.dir.file("mess.reihe/Serie.col"), Names("C")},
    };
    for (const Case& c : cases) {
        // A new viewer per case, so that nothing listed before can pass for the result.
        CollectionViewer fresh(fx.program);
        fx.ui.fileAnswers.push_back(c.chosen);
        fresh.ChooseCollection(fx.dir.path());
        fresh.FillListBox();
        EXPECT_EQ(fresh.CollectionFile(), c.opened) << c.chosen;
        EXPECT_EQ(fresh.lines(), c.lines) << c.chosen;
    }
    EXPECT_TRUE(fx.ui.boxes.empty());
}

TEST_F(CollectionViewerTest, CancelledFileChoiceClosesTheViewer) {
    viewer.ChooseCollection(fx.dir.path()); // no answer: Cancel
    EXPECT_TRUE(viewer.closed());
    EXPECT_TRUE(fx.ui.boxes.empty());
}

// The version 2 file has the right magic and complete entries and is still refused with the same
// text as a foreign file. FillListBox is called after the choice in all three cases, yet exactly
// one box may appear.
TEST_F(CollectionViewerTest, FilesThatAreNoCollectionAreRefused) {
    CollectionBuilder version2 = Lettered("AB");
    version2.version = 2;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"foreign file", "Dies ist keine Kollektion, sondern ein Text."},
        {"empty file", ""},
        {"version 2", version2.bytes()},
    };
    for (const Case& c : cases) {
        test::Fixture f;
        std::string file = f.dir.file("Serie.col");
        test::WriteBytes(file, c.bytes);
        CollectionViewer v(f.program);
        f.ui.fileAnswers.push_back(file);
        v.ChooseCollection(f.dir.path());
        v.FillListBox();
        ASSERT_EQ(f.ui.boxes.size(), 1u) << c.what;
        ExpectBox(f.ui.boxes[0], "    COL-Datei ist nicht von Marovane!", "Marovane - FEHLER",
                  ui::Icon::Exclamation);
        EXPECT_TRUE(v.closed()) << c.what;
        EXPECT_FALSE(v.deleteEnabled()) << c.what;
        EXPECT_EQ(test::ReadBytes(file), c.bytes) << c.what;
        EXPECT_EQ(f.ui.busyDepth, 0) << c.what;
    }
}

// The extension ".txt" is replaced, so the viewer works on Serie.col, which does not exist yet. It
// ends up as an empty file and is then refused like any other empty one. The chosen text file
// keeps its content.
TEST_F(CollectionViewerTest, MissingCollectionOfAnotherExtensionIsCreatedEmptyAndRefused) {
    test::WriteBytes(fx.dir.file("Serie.txt"), "Notizen");
    open(fx.dir.file("Serie.txt"));
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(fx.ui.boxes[0].text, "    COL-Datei ist nicht von Marovane!");
    EXPECT_TRUE(viewer.closed());
    EXPECT_EQ(bytes(), "");
    EXPECT_EQ(test::ReadBytes(fx.dir.file("Serie.txt")), "Notizen");
}

// The missing folder already fails on opening. In the other case the header promises three entries
// but the file holds two, so reading the third name runs past the end. The two titles differ in
// their blanks, and the comparison is exact.
TEST_F(CollectionViewerTest, OpenAndReadFailuresAreReportedAndCloseTheViewer) {
    CollectionBuilder short_ = Lettered("AB");
    short_.countOverride = 3; // one entry more than the file holds
    struct Case {
        std::string chosen;
        std::string text, title;
    } cases[] = {
        {fx.dir.file("fehlt/Serie.col"),
         "Beim Öffnen der Kollektion ist der folgende Fehler aufgetreten:\n\n"
         "Pfad nicht gefunden   (Fehler-Nr. 76)\n",
         "Marovane  -  FEHLER"},
        {path,
         "Beim Einlesen der Kollektion ist der folgende Fehler aufgetreten:\n\n"
         "Einlesen hinter Dateiende   (Fehler-Nr. 62)\n",
         "Marovane - FEHLER"},
    };
    write(short_.bytes());
    for (const Case& c : cases) {
        test::Fixture f;
        CollectionViewer v(f.program);
        f.ui.fileAnswers.push_back(c.chosen);
        v.ChooseCollection(f.dir.path());
        v.FillListBox();
        ASSERT_EQ(f.ui.boxes.size(), 1u) << c.chosen;
        ExpectBox(f.ui.boxes[0], c.text, c.title, ui::Icon::Exclamation);
        EXPECT_TRUE(v.closed());
        EXPECT_EQ(f.ui.busyDepth, 0);
    }
    EXPECT_EQ(bytes(), short_.bytes());
}

// The header's grid overwritten; every such header gives a record length that matches no entry.
std::string WithGrid(std::string bytes, std::int32_t columns, std::int32_t rows) {
    // The grid follows 29 bytes of magic, 2 of version and 4 of count, which puts it at offset 35.
    // Two 4-byte integers replace 8 bytes, so the length of the file does not change.
    return bytes.replace(35, 8, test::Raw(columns) + test::Raw(rows));
}

// With both values negative the product is again 6, as in the real 3 x 2 grid. Looking at the
// number of points alone would let this header through, so columns and rows have to be judged
// separately. The delete button must stay off, since entry positions can't be worked out from such
// a grid.
TEST_F(CollectionViewerTest, DamagedGridIsRefusedBeforeAnythingIsRemoved) {
    const std::string original = Lettered("ABCD").bytes(); // 975 bytes
    struct Case {
        const char* what;
        std::int32_t columns, rows;
    } cases[] = {{"nx 0", 0, 2},
                 {"ny 0", 3, 0},
                 {"nx < 0", -3, 2},
                 {"ny < 0", 3, -2},
                 {"both negative", -3, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Fixture f;
        std::string file = f.dir.file("Serie.col");
        const std::string damaged = WithGrid(original, c.columns, c.rows);
        test::WriteBytes(file, damaged);
        CollectionViewer v(f.program);
        f.ui.fileAnswers.push_back(file);
        v.ChooseCollection(f.dir.path());
        v.FillListBox();
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        ExpectBox(f.ui.boxes[0],
                  "Beim Einlesen der Kollektion ist der folgende Fehler aufgetreten:\n\n"
                  "Index außerhalb des gültigen Bereichs   (Fehler-Nr. 9)\n",
                  "Marovane - FEHLER", ui::Icon::Exclamation);
        EXPECT_TRUE(v.closed());
        EXPECT_FALSE(v.deleteEnabled());
        EXPECT_EQ(f.ui.busyDepth, 0);
        EXPECT_EQ(test::ReadBytes(file), damaged);
    }
}

// The plan works back from the last entry and has one step per selected entry. A selected last
// entry is dropped; any other is moved into the first selected place still open. For "ABCDE"
// without "ACE", E is dropped (5, 0), D goes to place 1 (4, 1) and C is dropped (3, 0), which
// leaves "DB". The order of the remaining entries may therefore change.
TEST_F(CollectionViewerTest, RemovalCompactsFromTheEndAndShortensTheFile) {
    struct Case {
        std::string entries, selected, result;
        std::vector<std::pair<int, int>> steps; // (last, target); target 0: dropped
        const char* question;
    } cases[] = {
        {"ABCDE", "B", "AECD", {{5, 2}}, "Wollen sie diese 1 Datei wirklich entfernen?"},
        {"ABCD", "BD", "AC", {{4, 0}, {3, 2}}, "Wollen sie diese 2 Dateien wirklich entfernen?"},
        {"ABC", "AB", "C", {{3, 1}, {2, 0}}, "Wollen sie diese 2 Dateien wirklich entfernen?"},
        {"ABCDE", "BC", "AED", {{5, 2}, {4, 3}}, "Wollen sie diese 2 Dateien wirklich entfernen?"},
        {"ABCDE",
         "ACE",
         "DB",
         {{5, 0}, {4, 1}, {3, 0}},
         "Wollen sie diese 3 Dateien wirklich entfernen?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries + " without " + c.selected);
        std::vector<bool> selected = Selection(c.entries, c.selected);
        // Turns the steps into pairs, which can be compared with the expected list directly.
        std::vector<std::pair<int, int>> steps;
        for (RemovalStep s : PlanRemoval(selected, std::int32_t(c.entries.size())))
            steps.emplace_back(s.last, s.target);
        EXPECT_EQ(steps, c.steps);

        test::Fixture f;
        std::string file = f.dir.file("Serie.col");
        test::WriteBytes(file, Lettered(c.entries).bytes());
        CollectionViewer v(f.program);
        f.ui.fileAnswers.push_back(file);
        v.ChooseCollection(f.dir.path());
        v.FillListBox();
        // No answer is queued for the question. The removal goes ahead all the same, so an
        // unscripted box here counts as Yes, its default button.
        v.cmdDelete_Click(selected);

        ASSERT_EQ(f.ui.boxes.size(), 1u);
        ExpectBox(f.ui.boxes[0], c.question, "Marovane - Vektorfelder entfernen",
                  ui::Icon::Question, ui::Buttons::YesNo, 1);
        std::string after = test::ReadBytes(file);
        // The file must really get shorter; a lower count with old entries left behind it would
        // not do.
        EXPECT_EQ(after.size(), 75u + c.result.size() * EntryLength);
        EXPECT_EQ(after, Lettered(c.result).bytes()); // every kept entry byte for byte
        EXPECT_EQ(v.lines(), Names(c.result));
        EXPECT_EQ(v.EntryCount(), std::int32_t(c.result.size()));
        EXPECT_FALSE(v.closed());
        EXPECT_TRUE(v.deleteEnabled());
        EXPECT_EQ(f.ui.busyDepth, 0);
    }
}

// No empty collection is left behind: the file goes, a second box says so, and the viewer closes
// because it has nothing more to show.
TEST_F(CollectionViewerTest, RemovingEveryEntryDeletesTheCollection) {
    write(Lettered("ABC").bytes());
    open();
    viewer.cmdDelete_Click({true, true, true});
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    EXPECT_EQ(fx.ui.boxes[0].text, "Wollen sie diese 3 Dateien wirklich entfernen?");
    ExpectBox(fx.ui.boxes[1],
              "Da alle Vektorfelder entfernt wurden, wurde damit die Kollektion vollständig "
              "gelöscht.",
              "Marovane - Kollektion gelöscht", ui::Icon::Information);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(viewer.closed());
    EXPECT_EQ(fx.ui.busyDepth, 0);
}

// Without a selection the user gets a hint and not the question. The second click has one entry
// selected and is stopped by the answer No.
TEST_F(CollectionViewerTest, NoAnswerOrNoSelectionChangesNothing) {
    const std::string original = Lettered("ABC").bytes();
    write(original);
    open();
    viewer.cmdDelete_Click({false, false, false});
    fx.ui.boxAnswers.push_back(ui::Answer::No);
    viewer.cmdDelete_Click({false, true, false});
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    ExpectBox(fx.ui.boxes[0], "Sie müssen dazu irgendwelche Dateien ausgewählt haben!",
              "Marovane - Vektorfelder entfernen", ui::Icon::Information);
    EXPECT_EQ(fx.ui.boxes[1].text, "Wollen sie diese 1 Datei wirklich entfernen?");
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(viewer.lines(), Names("ABC"));
}

// The question about write protection comes before the look at the selection. After No nothing
// else is asked; after Yes the check goes on to the hint about the empty selection. Selecting
// nothing keeps the content unchanged in both cases, so only the mode can differ. Yes adds write
// permission for the owner alone, 0444 to 0644.
TEST_F(CollectionViewerTest, ReadOnlyCollectionAsksFirst) {
    const std::string original = Lettered("ABC").bytes();
    struct Case {
        ui::Answer answer;
        mode_t modeAfter;
        std::size_t boxes;
    } cases[] = {{ui::Answer::No, 0444, 1}, {ui::Answer::Yes, 0644, 2}};
    for (const Case& c : cases) {
        test::Fixture f;
        std::string file = f.dir.file("Serie.col");
        test::WriteBytes(file, original);
        ::chmod(file.c_str(), 0444);
        CollectionViewer v(f.program);
        f.ui.fileAnswers.push_back(file);
        v.ChooseCollection(f.dir.path());
        v.FillListBox();
        ASSERT_EQ(v.lines().size(), 3u);
        f.ui.boxAnswers.push_back(c.answer);
        v.cmdDelete_Click({false, false, false});
        ASSERT_EQ(f.ui.boxes.size(), c.boxes);
        ExpectBox(f.ui.boxes[0],
                  "ACHTUNG: Bei der aktuellen Kollektion ist das Schreibschutz-Attribut gesetzt!"
                  "\n\nSoll das Schreibschutz-Attribut entfernt werden?",
                  "Marovane - Vektorfelder aus Kollektion entfernen", ui::Icon::Question,
                  ui::Buttons::YesNo, 2);
        if (c.boxes == 2) {
            EXPECT_EQ(f.ui.boxes[1].text, "Sie müssen dazu irgendwelche Dateien ausgewählt haben!");
        }
        struct stat info {};
        ::stat(file.c_str(), &info);
        // The mask removes the file type, which st_mode holds along with the permissions.
        EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
        EXPECT_EQ(test::ReadBytes(file), original);
    }
}

// The plan is E to place 1 and then D to place 3. Place 1 ends at 300, below the limit of 75 + 450
// + 16 = 541. Place 3 starts at 525, so only 16 bytes of D fit, enough to replace the letter in
// C's name. C was selected but not removed, so it must come out whole again.
TEST_F(CollectionViewerTest, FailedMoveKeepsEveryEntryThatWasNotSelected) {
    // E, moved into A, is written; C, written over by D, meets the limit 16 bytes in, inside the
    // letter of its source name.
    const std::string original = Lettered("ABCDE").bytes();
    write(original);
    open();
    {
        FileSizeLimit limit(75 + 2 * EntryLength + 16);
        viewer.cmdDelete_Click(Selection("ABCDE", "AC"));
    }
    // Box 0 is the question whether to remove the files; the error follows as box 1.
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    ExpectBox(fx.ui.boxes[1],
              "Beim Entfernen der Vektorfelder aus der Kollektion ist der folgende Fehler "
              "aufgetreten:\n\nDatenträger voll   (Fehler-Nr. 61)\n\nEs wurde nur 1 der 2 "
              "ausgewählten Dateien entfernt. Alle nicht ausgewählten Vektorfelder sind "
              "vollständig in der Kollektion erhalten.",
              "Marovane - FEHLER", ui::Icon::Exclamation);
    // E's old place at the end is gone, so the completed move counts as a removal even though the
    // next one failed.
    EXPECT_EQ(bytes(), Lettered("EBCD").bytes());
    EXPECT_EQ(viewer.lines(), Names("EBCD"));
    EXPECT_EQ(fx.ui.busyDepth, 0);
}

// The step is entry 3 to place 1. Reading entry 3 fails, so place 1 must still hold A afterwards,
// and the message says that no file was removed.
TEST_F(CollectionViewerTest, EntryThatCannotBeReadIsNotMoved) {
    // The last entry is cut after its name: it lists, but cannot be moved.
    const std::string cut = Lettered("ABC").bytes().substr(0, 75 + 2 * EntryLength + 128);
    write(cut);
    open();
    viewer.cmdDelete_Click(Selection("ABC", "A"));
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    EXPECT_EQ(fx.ui.boxes[1].text,
              "Beim Entfernen der Vektorfelder aus der Kollektion ist der folgende Fehler "
              "aufgetreten:\n\nEinlesen hinter Dateiende   (Fehler-Nr. 62)\n\nEs wurde keine "
              "Datei entfernt. Alle nicht ausgewählten Vektorfelder sind vollständig in der "
              "Kollektion erhalten.");
    EXPECT_EQ(bytes(), cut);
    EXPECT_EQ(viewer.lines(), Names("ABC"));
}

// C is the last entry, so its removal needs no move and the failure comes from writing the count.
// The text differs from that of a failed move and states that the collection is unchanged.
TEST_F(CollectionViewerTest, FailedCountLeavesTheCollectionUnchanged) {
    const std::string original = Lettered("ABC").bytes();
    write(original);
    open();
    {
        FileSizeLimit limit(20); // below the count at offset 31
        viewer.cmdDelete_Click(Selection("ABC", "C"));
    }
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    ExpectBox(fx.ui.boxes[1],
              "Beim Schreiben der Anzahl der Vektorfelder in die Kollektion ist der folgende "
              "Fehler aufgetreten:\n\nDatenträger voll   (Fehler-Nr. 61)\n\n"
              "Die Kollektion ist unverändert.",
              "Marovane - FEHLER", ui::Icon::Exclamation);
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(viewer.lines(), Names("ABC"));
    // Unlike a failure while opening or listing, this one leaves the viewer open, with the old
    // lines still matching the file.
    EXPECT_FALSE(viewer.closed());
}

} // namespace
} // namespace marovane
