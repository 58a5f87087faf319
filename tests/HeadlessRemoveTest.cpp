/*
 * Runs the tool's remove verb on small collections in a temporary folder and checks the exit code,
 * the error text and the bytes left on disk. Entries turns a string of letters into a collection,
 * so the expected file is just another string, such as "ADC", built the same way and compared byte
 * for byte. Remove puts the verb before the arguments and runs the tool inside the test process.
 * The cases go from confirmed removals through the read-only question to damaged and foreign
 * files, which must stay unchanged.
 */
#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"
#include "tests/headless/HeadlessRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace marovane {
namespace {

// Makes one 2 x 2 entry for each letter, in the order of the string. The letter fixes the
// components and the source name, so a misplaced entry changes the bytes: 'C' gives k = 2,
// components 2 + i and 2 * j, and the source "C.krd".
test::CollectionBuilder Entries(const std::string& letters) {
    test::CollectionBuilder b(2, 2);
    for (char letter : letters) {
        // Captured by copy below, so that the functions hold no reference to a variable that ends
        // with this turn of the loop.
        double k = letter - 'A';
        b.add([k](int i, int) { return k + i; }, [k](int, int j) { return k * j; },
              [](int, int) { return true; });
        // add has just put the new entry at the end, so back() is the one to name.
        b.entries.back().source = std::string(1, letter) + ".krd";
    }
    return b;
}

struct Removal {
    int code;
    std::string err;
};

// All that the tool prints is collected, message boxes included, so a test can demand the whole
// text and an extra box makes it fail.
Removal Remove(const std::vector<std::string>& arguments) {
    std::ostringstream err;
    std::vector<std::string> all{"remove"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    int code = headless::RunHeadless(all, err);
    return {code, err.str()};
}

// A box is printed on one line with title, text and buttons between bars. This is the singular
// wording; two entries read "diese 2 Dateien".
constexpr const char* Confirm1 =
    "MSGBOX Marovane - Vektorfelder entfernen | Wollen sie diese 1 Datei wirklich entfernen? | "
    "YesNo\n";
// A line break inside the box text is printed as a backslash and an n, hence the doubled
// backslashes here. The real line break only ends the box.
constexpr const char* ReadOnlyQuestion =
    "MSGBOX Marovane - Vektorfelder aus Kollektion entfernen | ACHTUNG: Bei der aktuellen "
    "Kollektion ist das Schreibschutz-Attribut gesetzt!\\n\\nSoll das Schreibschutz-Attribut "
    "entfernt werden? | YesNo\n";

TEST(HeadlessRemove, RemovesTheNumberedEntriesWithTheConfirmationAnsweredYes) {
    // The last entry moves into a freed place, so the order is not kept: without entry 2, ABCD
    // becomes ADC and not ACD. With 1 and 4 gone, C is the last one left and takes the place of A,
    // which gives CB.
    struct Case {
        std::vector<std::string> entries;
        std::string result, err;
    } cases[] = {
        {{"2"}, "ADC", Confirm1},
        {{"1", "4"},
         "CB",
         "MSGBOX Marovane - Vektorfelder entfernen | Wollen sie diese 2 Dateien wirklich "
         "entfernen? | YesNo\n"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        std::string path = dir.file("Serie.col");
        test::WriteBytes(path, Entries("ABCD").bytes());
        std::vector<std::string> arguments{path};
        arguments.insert(arguments.end(), c.entries.begin(), c.entries.end());
        Removal r = Remove(arguments);
        EXPECT_EQ(r.code, headless::RunSucceeded);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(test::ReadBytes(path), Entries(c.result).bytes());
    }
}

TEST(HeadlessRemove, RemovingEveryEntryDeletesTheCollection) {
    test::TempDir dir;
    std::string path = dir.file("Serie.col");
    test::WriteBytes(path, Entries("AB").bytes());
    Removal r = Remove({path, "1", "2"});
    EXPECT_EQ(r.code, headless::RunSucceeded);
    // The order counts as well: first the confirmation for both entries, then the notice that the
    // collection is gone.
    EXPECT_EQ(r.err, "MSGBOX Marovane - Vektorfelder entfernen | Wollen sie diese 2 Dateien "
                     "wirklich entfernen? | YesNo\nMSGBOX Marovane - Kollektion gelöscht | Da "
                     "alle Vektorfelder entfernt wurden, wurde damit die Kollektion vollständig "
                     "gelöscht. | Ok\n");
    // A collection that has lost all its entries is not kept as an empty file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(HeadlessRemove, ReadOnlyQuestionTakesTheGivenAnswer) {
    // Without an answer the question takes its default, which declines, and the run ends after one
    // box. A single Yes answers the question, and the confirmation behind it falls back to its own
    // default. Yes followed by No shows that answers are used up in order, one for each box, and
    // that declining the confirmation leaves the collection as it was.
    struct Case {
        std::vector<std::string> answer;
        std::string result, err;
        int code;
    } cases[] = {
        {{}, "ABC", ReadOnlyQuestion, headless::RunFailed},
        {{"--answer", "Yes"},
         "AC",
         std::string(ReadOnlyQuestion) + Confirm1,
         headless::RunSucceeded},
        {{"--answer", "Yes", "--answer", "No"},
         "ABC",
         std::string(ReadOnlyQuestion) + Confirm1,
         headless::RunFailed},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        std::string path = dir.file("Serie.col");
        test::WriteBytes(path, Entries("ABC").bytes());
        ::chmod(path.c_str(), 0444);
        // The file has lost its write permission by now, which is what brings up the question.
        std::vector<std::string> arguments{path, "2"};
        arguments.insert(arguments.end(), c.answer.begin(), c.answer.end());
        Removal r = Remove(arguments);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(test::ReadBytes(path), Entries(c.result).bytes());
    }
}

TEST(HeadlessRemove, DamagedGridLeavesTheCollectionUnchanged) {
    // the listing's read-failure box; how boxes are printed is the runner's own business
    const std::string refusal[] = {
        "Beim Einlesen der Kollektion ist der folgende Fehler aufgetreten:",
        "Index außerhalb des gültigen Bereichs   (Fehler-Nr. 9)"};
    // With both counts negative their product is 4, the same as for a proper 2 x 2 grid, so a
    // check of the product alone would let this case through.
    struct Case {
        const char* what;
        std::int32_t columns, rows;
    } cases[] = {{"nx 0", 0, 2},
                 {"ny 0", 2, 0},
                 {"nx < 0", -2, 2},
                 {"ny < 0", 2, -2},
                 {"both negative", -2, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        std::string path = dir.file("Serie.col");
        // The column and row counts are neighbouring 32-bit numbers from byte 35 on, so both are
        // replaced at once and the rest of the collection stays as built.
        const std::string damaged =
            Entries("ABCD").bytes().replace(35, 8, test::Raw(c.columns) + test::Raw(c.rows));
        test::WriteBytes(path, damaged);
        Removal r = Remove({path, "2"});
        EXPECT_EQ(r.code, headless::RunRefused); // the collection could not be listed
        for (const std::string& part : refusal)
            EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(path), damaged);
    }
}

TEST(HeadlessRemove, RefusesBadArgumentsAndForeignFiles) {
    test::TempDir dir;
    std::string path = dir.file("Serie.col");
    test::WriteBytes(path, Entries("ABC").bytes());
    std::string foreign = dir.file("Fremd.col");
    test::WriteBytes(foreign, "keine Kollektion");
    // errStart is compared with the beginning of the error text only, so further text such as a
    // usage may follow.
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string errStart;
    } cases[] = {
        {{path},
         headless::BadArguments,
         "marovane-headless: COLLECTION and at least one INDEX are needed\n"},
        {{path, "0"},
         headless::BadArguments,
         "marovane-headless: \"0\" is no entry number (1, 2, ...)\n"},
        {{path, "2x"},
         headless::BadArguments,
         "marovane-headless: \"2x\" is no entry number (1, 2, ...)\n"},
        {{path, "4"},
         headless::BadArguments,
         "marovane-headless: the collection holds no entry 4 (it holds 3)\n"},
        {{path, "1", "--answer", "Vielleicht"},
         headless::BadArguments,
         "marovane-headless: unknown button \"Vielleicht\"\n"},
        {{foreign, "1"},
         headless::RunRefused,
         "MSGBOX Marovane - FEHLER |     COL-Datei ist nicht von Marovane! | Ok\n"},
    };
    for (const Case& c : cases) {
        Removal r = Remove(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.errStart;
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart);
    }
    // The cases share both files, and checking them once after the loop shows that none of the
    // refused runs changed either.
    EXPECT_EQ(test::ReadBytes(path), Entries("ABC").bytes());
    EXPECT_EQ(test::ReadBytes(foreign), "keine Kollektion");
}

} // namespace
} // namespace marovane
