/*
 * Checks WriteLog and the text and file helpers around it. WriteLog sends each piece to two
 * places: the program's log view, with a format derived from the text, and Log.txt in the work
 * folder. Each Fixture brings its own program and folder, so the tests do not share a log.
 */
#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace marovane {
namespace {

using ui::Rgb;

TEST(WriteLog, FormatsEachPieceByItsContent) {
    struct Case {
        const char* text;
        bool bold;
        Rgb colour;
        int size;
        bool italic;
    };
    // FEHLER in capitals gives red and wins over "fertig", which gives green; "Fehler" does not
    // count. Four leading blanks make a piece small and italic but leave the colour to those
    // words, or to the piece before.
    const Rgb red{200, 0, 0}, green{0, 200, 0}, black{0, 0, 0};
    // The indented piece keeps the colour that the piece before it left: green here.
    const Case cases[] = {
        {"Orginaldatei 'a.krd' einladen... ", true, black, 10, false},
        {"fertig\r\n", false, green, 10, false},
        {"    Fehler: Die Anzahl der Vektoren stimmt nicht überein!\r\n", false, green, 8, true},
        {"Identische Transformation -> sofort fertig\r\n", false, green, 10, false},
        {"!!! FEHLER !!!\r\n", false, red, 10, false},
        {"    detail\r\n", false, red, 8, true},
        {"FEHLER und fertig\r\n", false, red, 10, false},
        {"    eingerückt fertig\r\n", false, green, 8, true},
    };
    test::Fixture fx;
    // All pieces go to one program in table order, because an indented piece depends on the colour
    // before it.
    for (const auto& c : cases)
        WriteLog(fx.program, c.text);
    const auto& pieces = fx.program.log.pieces();
    ASSERT_EQ(pieces.size(), std::size(cases));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE(cases[k].text);
        EXPECT_EQ(pieces[k].text, cases[k].text);
        EXPECT_EQ(pieces[k].bold, cases[k].bold);
        EXPECT_EQ(pieces[k].colour, cases[k].colour);
        EXPECT_EQ(pieces[k].sizePoints, cases[k].size);
        EXPECT_EQ(pieces[k].italic, cases[k].italic);
    }
}

TEST(WriteLog, AppendsEveryPieceToLogTxtInWindows1252) {
    test::Fixture fx;
    // The old content must survive, which shows that the file is appended to and not rewritten.
    test::WriteBytes(fx.dir.file("Log.txt"), "alt\r\n");
    WriteLog(fx.program, "Größe ");
    WriteLog(fx.program, "fertig\r\n");
    // The literal is split after \xDF because the following "e" would otherwise be read as another
    // hex digit.
    EXPECT_EQ(test::ReadBytes(fx.dir.file("Log.txt")), "alt\r\nGr\xF6\xDF"
                                                       "e fertig\r\n");
}

TEST(WriteLog, WriteProtectedLogTxtStillFillsTheViewSilently) {
    if (::geteuid() == 0) {
        // root ignores file modes; a directory named Log.txt makes the open fail instead
        test::Fixture fx;
        std::filesystem::create_directory(fx.dir.file("Log.txt"));
        WriteLog(fx.program, "Titel... ");
        EXPECT_EQ(fx.log(), "Titel... ");
        EXPECT_TRUE(fx.ui.boxes.empty());
        return;
    }
    // For other users a read-only file is enough to make the open fail.
    test::Fixture fx;
    test::WriteBytes(fx.dir.file("Log.txt"), "");
    ::chmod(fx.dir.file("Log.txt").c_str(), 0444);
    WriteLog(fx.program, "Titel... ");
    EXPECT_EQ(fx.log(), "Titel... ");
    EXPECT_EQ(test::ReadBytes(fx.dir.file("Log.txt")), "");
    EXPECT_TRUE(fx.ui.boxes.empty());
}

TEST(WriteLog, WithoutWorkFolderUsesLogTxtInTheCurrentFolder) {
    test::Fixture fx;
    fx.program.run.WorkFolder.clear();
    // The current folder belongs to the whole process, so it is put back before the check.
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(fx.dir.path());
    WriteLog(fx.program, "Statistik... ");
    std::filesystem::current_path(previous);
    EXPECT_EQ(test::ReadBytes(fx.dir.file("Log.txt")), "Statistik... ");
}

TEST(CenterText, IsAlways101CharactersUpTo98) {
    // Two blanks and the dashes fill the line to 101 characters, and an odd dash goes to the left:
    // 99 dashes split into 50 and 49. At 98 characters one dash is left; from 99 on the text comes
    // back unchanged.
    EXPECT_EQ(CenterText(""), std::string(50, '-') + "  " + std::string(49, '-'));
    std::string t98(98, 'x'), t99(99, 'x');
    EXPECT_EQ(CenterText(t98), "- " + t98 + " ");
    EXPECT_EQ(CenterText(t99), t99);
    EXPECT_EQ(CenterText("a.krd"), std::string(47, '-') + " a.krd " + std::string(47, '-'));
    for (int length : {0, 1, 2, 50, 97, 98}) {
        std::string centred = CenterText(std::string(static_cast<std::size_t>(length), 'y'));
        EXPECT_EQ(centred.size(), 101u) << length;
    }
    // umlauts are one character each
    EXPECT_EQ(CenterText("ä").size(), 102u); // 101 characters, one of them two bytes long
}

TEST(Blanks, GivesCountBlanksOrNothing) {
    EXPECT_EQ(Blanks(3), "   ");
    EXPECT_EQ(Blanks(0), "");
    // A negative count is treated like 0 and must not turn into a huge string length.
    EXPECT_EQ(Blanks(-3), "");
}

TEST(CreateFolders, MakesEveryFolderOnTheWayButNotTheFile) {
    test::TempDir dir;
    // The part after the last separator is taken as the file name and not created.
    CreateFolders(dir.path() + "/a/b/c.krd");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/a/b"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/a/b/c.krd"));
    CreateFolders(dir.path() + "/a/b/c.krd"); // existing folders are no failure
    CreateFolders("no-separator.krd");        // creates nothing
    EXPECT_FALSE(std::filesystem::exists("no-separator.krd"));
}

// Only a plain "file not found" yields false. Other failures yield true, so true does not mean
// that the file can be opened.
TEST(FileExists, IsFalseOnlyForAMissingFileInAnExistingFolder) {
    test::TempDir dir;
    test::WriteBytes(dir.file("da.krd"), "x");
    EXPECT_TRUE(FileExists(dir.file("da.krd")));
    EXPECT_FALSE(FileExists(dir.file("fehlt.krd")));
    EXPECT_TRUE(FileExists(dir.path() + "/kein/ordner.krd")); // path not found (76)
    EXPECT_TRUE(FileExists(dir.path()));                      // a folder opens, or is error 75
}

} // namespace
} // namespace marovane
