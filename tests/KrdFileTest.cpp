/*
 * Checks loading and saving of KRD files, from byte-exact round trips to damaged input, and the
 * choice of format by file extension. Most tests write bytes from KrdBuilder into the fixture's
 * folder and load them into fx.program.field. They then look at the field, the run flags and the
 * log, or save again and compare the files. A failed load shows in AbortFile and in the log text.
 */
#include "fields/files/KrdFile.h"
#include "fields/files/FieldLoader.h"
#include "tests/KrdBuilder.h"
#include "tests/TestSupport.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace marovane {
namespace {

// Last log line of a load that was given up; it stands where a completed load logs fertig.
const char* const AbortText = "    Die Bearbeitung der aktuellen Datei wird abgebrochen!\r\n";

TEST(KrdFile, ReadAndWrittenAgainGivesTheSameBytes) {
    test::Fixture fx;
    test::KrdBuilder krd(3, 2);
    // The umlaut takes the text through the code page in both directions. The values left at the
    // builder's defaults are ones that saving keeps, unlike those in the next test.
    krd.comment = "Zeile 1\r\nÄnderung\r\n";
    krd.headers[0] = "17.03.2003 12:00";
    krd.streamlines = 2;
    std::string bytes = krd.bytes();
    test::WriteBytes(fx.dir.file("in.krd"), bytes);
    LoadVectorField(fx.program, fx.dir.file("in.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    SaveVectorField(fx.program, fx.dir.file("out.krd"));
    EXPECT_EQ(test::ReadBytes(fx.dir.file("out.krd")), bytes);
    EXPECT_EQ(fx.log(), "Orginaldatei '" + fx.dir.file("in.krd") + "' einladen... fertig\r\n" +
                            "Datei speichern unter '" + fx.dir.file("out.krd") + "'... fertig\r\n");
}

TEST(KrdFile, RewritingNormalisesOnlyWhatTheFormatDoesNotKeep) {
    test::Fixture fx;
    test::KrdBuilder krd(2, 2);
    // Saving replaces each value set here: 70 comes back as 50, 0xFF as 7, background 9 as 0 and
    // the reserved numbers as 0. The type code is written as 1 although the loaded field still
    // holds 7.
    krd.typeCode = 7;
    krd.reserved10 = 99;
    krd.reserved19 = 5;
    krd.streamlineCount2 = 70;
    krd.viewFlags = 0xFF;
    krd.background = 9;
    test::WriteBytes(fx.dir.file("in.krd"), krd.bytes());
    LoadVectorField(fx.program, fx.dir.file("in.krd"));
    SaveVectorField(fx.program, fx.dir.file("out.krd"));

    test::KrdBuilder expected = krd;
    expected.typeCode = 1;
    expected.reserved10 = 0;
    expected.reserved19 = 0;
    expected.streamlineCount2 = 50;
    expected.viewFlags = 7;
    expected.background = 0;
    EXPECT_EQ(test::ReadBytes(fx.dir.file("out.krd")), expected.bytes());
    EXPECT_EQ(fx.program.field.FieldType, 7);
    EXPECT_TRUE(fx.program.field.BackgroundNone);
}

TEST(KrdFile, SixtyStreamlinesWarnKeepFiftyAndReadTheRest) {
    test::Fixture fx;
    test::KrdBuilder krd(2, 3);
    // Ten more than the field keeps. Each streamline takes four doubles, and the comment and
    // background lie behind them in the file, so those two arrive intact only if the surplus 320
    // bytes are read as well.
    krd.streamlines = 60;
    krd.comment = "Info\r\n";
    krd.background = 2;
    test::WriteBytes(fx.dir.file("s.krd"), krd.bytes());
    LoadVectorField(fx.program, fx.dir.file("s.krd"));
    const VectorField& f = fx.program.field;
    EXPECT_FALSE(fx.program.run.AbortFile);
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_EQ(f.StreamlineCount, 50);
    EXPECT_DOUBLE_EQ(f.StreamX(50), 50 * 1.5);
    EXPECT_EQ(f.FieldComment, "Info\r\n");
    EXPECT_TRUE(f.BackgroundVorticity);
    EXPECT_FALSE(f.BackgroundNone);
    EXPECT_EQ(fx.log(),
              "Orginaldatei '" + fx.dir.file("s.krd") + "' einladen... " + "!!! WARNUNG !!!\r\n" +
                  "    Es können nicht alle Stromlinien eingelesen werden!\r\n" + "fertig\r\n");
}

TEST(KrdFile, FieldValuesArriveInTheirPlaces) {
    test::Fixture fx;
    // Unequal column and row counts make swapped indices show: CompX(3, 1) is 3 + 1 / 10 = 3.1,
    // the third value of its array.
    test::KrdBuilder krd(3, 2);
    test::WriteBytes(fx.dir.file("v.Krd"), krd.bytes()); // extension compared upper-cased
    LoadVectorField(fx.program, fx.dir.file("v.Krd"));
    const VectorField& f = fx.program.field;
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    EXPECT_EQ(f.FieldFileName, "v.Krd");
    EXPECT_EQ(f.FieldFolder, fx.dir.path());
    EXPECT_EQ(f.ColumnCount, 3);
    EXPECT_EQ(f.RowCount, 2);
    EXPECT_EQ(f.ValidVectorCount, krd.validCount);
    EXPECT_DOUBLE_EQ(f.PosX(3), krd.posX(3));
    EXPECT_DOUBLE_EQ(f.PosY(2), krd.posY(2));
    EXPECT_DOUBLE_EQ(f.CompX(3, 1), krd.u(3, 1)); // column index fastest in the file
    EXPECT_DOUBLE_EQ(f.CompY(1, 2), krd.v(1, 2));
    EXPECT_EQ(f.VecStatus(2, 2), krd.status(2, 2));
    EXPECT_EQ(f.BackgroundValue.columns(), 3);
    EXPECT_EQ(f.HeaderText(7), krd.headers[6]);
}

TEST(KrdFile, RealFieldsRoundTrip) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test::RealDataFolder() + "/krd")) {
        if (entry.path().extension() != ".krd") continue;
        test::Fixture fx;
        LoadVectorField(fx.program, entry.path().string());
        ASSERT_FALSE(fx.program.run.AbortFile) << entry.path() << fx.log();
        EXPECT_GT(fx.program.field.ColumnCount, 1);
        SaveVectorField(fx.program, fx.dir.file("copy.krd"));
        std::string original = test::ReadBytes(entry.path().string());
        std::string copy = test::ReadBytes(fx.dir.file("copy.krd"));
        // A size mismatch ends the test here, before substr(11), which throws on a string shorter
        // than 11 bytes.
        ASSERT_EQ(copy.size(), original.size()) << entry.path();
        // only the type code (bytes 9 and 10) may differ
        EXPECT_EQ(copy.substr(11), original.substr(11)) << entry.path();
        ++count;
    }
    // Keeps the test from passing on an empty or incomplete data folder.
    EXPECT_GE(count, 12);
}

// One damaged file. An empty expectedDetail means that the text is looked up by name in the
// details map.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* expectedDetail; // the log after the title
};

TEST(KrdFile, DamagedFilesAreReadErrorsNeverCrashes) {
    test::KrdBuilder good(2, 2);
    std::string full = good.bytes();
    auto withInt32At = [&](std::size_t offset, std::int32_t value) {
        std::string b = full;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    // The length of the first header follows 9 bytes of tag and 2 of type code.
    const std::size_t firstTextLength = 11;
    // Ten 4-byte recording values lie in front of the column count, which puts it at 74 + 40 =
    // 114; the row count follows 4 bytes later.
    const std::size_t columnsOffset = good.recordingOffset() + 10 * 4;
    const std::string readError =
        "!!! FEHLER !!!\r\n    Während des Einlesens dieser Datei ist folgender Fehler "
        "aufgetreten:\r\n";
    const std::string past = readError + "    Einlesen hinter Dateiende   (Fehler-Nr. 62)\r\n";
    // The cut at 40 falls right behind the third header (11 + 9 + 10 + 10), so the next length is
    // missing; cutting 3 bytes leaves one byte of the closing -1. The huge text would end at 15 +
    // 0x7FFFFFF0, the largest 32-bit int, and the huge grid has 0x40000000 * 2 = 2^31 points, one
    // more than such an int holds. Both must be reported as reading past the end.
    const BadFile cases[] = {
        {"tag", "kalmorind" + full.substr(9),
         "!!! FEHLER !!!\r\n    Dies ist keine gültige KRD-Datei!\r\n"},
        {"empty", "", ""},
        {"short", full.substr(0, 40), ""},
        {"end cut", full.substr(0, full.size() - 3), ""},
        {"negative text", withInt32At(firstTextLength, -4), ""},
        {"huge text", withInt32At(firstTextLength, 0x7FFFFFF0), ""},
        {"no columns", withInt32At(columnsOffset, 0), ""},
        {"negative rows", withInt32At(columnsOffset + 4, -2), ""},
        {"huge grid", withInt32At(columnsOffset, 0x40000000), ""},
    };
    // Sizes that are too large share the message for a file that is too short, while a count of
    // zero or below is an index error and a negative text length an invalid argument.
    const std::map<std::string, std::string> details = {
        {"empty", past},
        {"short", past},
        {"end cut", past},
        {"huge text", past},
        {"huge grid", past},
        {"negative text",
         readError +
             "    Unzulässiger Prozeduraufruf oder ungültiges Argument   (Fehler-Nr. 5)\r\n"},
        {"no columns",
         readError + "    Index außerhalb des gültigen Bereichs   (Fehler-Nr. 9)\r\n"},
        {"negative rows",
         readError + "    Index außerhalb des gültigen Bereichs   (Fehler-Nr. 9)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        test::WriteBytes(fx.dir.file("bad.krd"), c.bytes);
        LoadVectorField(fx.program, fx.dir.file("bad.krd"));
        EXPECT_TRUE(fx.program.run.AbortFile);
        // at() throws for a name without an entry, so a new case needs either its own text or a
        // line in the map.
        std::string expected = *c.expectedDetail ? c.expectedDetail : details.at(c.name);
        EXPECT_EQ(fx.log(), "Orginaldatei '" + fx.dir.file("bad.krd") + "' einladen... " +
                                expected + AbortText);
    }
}

TEST(FieldLoader, ChoosesTheReaderByTheUpperCasedExtension) {
    test::Fixture fx;
    // This file is never created, yet the report is about the format: the extension is judged
    // before a missing file would be noticed.
    LoadVectorField(fx.program, fx.dir.file("feld.bmp"));
    EXPECT_TRUE(fx.program.run.AbortFile);
    EXPECT_EQ(fx.log(), "Orginaldatei '" + fx.dir.file("feld.bmp") + "' einladen... " +
                            "!!! FEHLER !!!\r\n    Dieses Format ist unbekannt!\r\n" + AbortText);
    ASSERT_EQ(fx.program.log.pieces().size(), 4u); // title and three pieces
}

TEST(FieldLoader, MissingFileIsTheOpenErrorReport) {
    test::Fixture fx;
    LoadVectorField(fx.program, fx.dir.file("fehlt.krd"));
    EXPECT_TRUE(fx.program.run.AbortFile);
    EXPECT_EQ(fx.log(), "Orginaldatei '" + fx.dir.file("fehlt.krd") + "' einladen... " +
                            "!!! FEHLER !!!\r\n    Die aktuelle Datei kann nicht geöffnet werden, "
                            "da folgender Fehler aufgetreten ist:\r\n" +
                            "    Datei nicht gefunden   (Fehler-Nr. 53)\r\n" + AbortText);
}

TEST(FieldLoader, PathWithoutFolderAndLoadDefaults) {
    test::Fixture fx;
    // Stands for values left by an earlier load: the header must be cleared and PaletteAux kept.
    // The defaults checked below must be set even though the name is refused for its format.
    fx.program.field.PaletteAux = 7;
    fx.program.field.HeaderText(1) = "alt";
    LoadVectorField(fx.program, "feld"); // no folder, no extension: the whole name is tested
    const VectorField& f = fx.program.field;
    EXPECT_EQ(f.FieldFolder, "");
    EXPECT_EQ(f.FieldFileName, "feld");
    EXPECT_EQ(f.HeaderText(1), "");
    EXPECT_DOUBLE_EQ(f.PaletteAux, 7); // kept across loads
    EXPECT_TRUE(f.ShowVectorField);
    EXPECT_TRUE(f.BackgroundNone);
    EXPECT_DOUBLE_EQ(f.PaletteMax, 100000);
    EXPECT_DOUBLE_EQ(f.UserScaleFactor, 1.0);
    EXPECT_EQ(f.ViewColor(3), PackColour(0, 200, 0));
    EXPECT_NE(fx.log().find("Dieses Format ist unbekannt!"), std::string::npos);
}

TEST(SaveVectorField, RefusesOtherNamesAfterCreatingTheFolder) {
    test::Fixture fx;
    std::string path = fx.dir.path() + "/a/b.txt";
    // The folder is created although the name is then refused, so such a save leaves a folder
    // behind but no file.
    SaveVectorField(fx.program, path);
    EXPECT_TRUE(std::filesystem::is_directory(fx.dir.path() + "/a"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_EQ(fx.log(), "Datei speichern unter '" + path + "'... !!! FEHLER !!!\r\n" +
                            "    Unbekanntes Dateiformat!\r\n");
}

TEST(SaveVectorField, ReplacesALongerFileCompletelyAndCreatesFolders) {
    test::Fixture fx;
    std::string path = fx.dir.path() + "/neu/tief/f.KRD";
    test::KrdBuilder small(1, 1);
    test::WriteBytes(fx.dir.file("small.krd"), small.bytes());
    LoadVectorField(fx.program, fx.dir.file("small.krd"));
    std::filesystem::create_directories(fx.dir.path() + "/neu/tief");
    // Longer than the 364 bytes of the small field, so writing without truncating would leave a
    // tail of x and fail the comparison.
    test::WriteBytes(path, std::string(5000, 'x'));
    SaveVectorField(fx.program, path);
    EXPECT_EQ(test::ReadBytes(path), small.bytes());
}

} // namespace
} // namespace marovane
