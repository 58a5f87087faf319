/*
 * Tests LoadBufferField, which reads a VEC, KRD or DAT file into the buffer and reports on it in
 * the log. Each test writes small files into the fixture's folder, often damaged on purpose, loads
 * them through BufferLoad::load() and compares the exact log text, the buffer and the abort flag.
 * BufferFilePath links the loads of one test: a path already held there is not read again, and a
 * failed load leaves it empty.
 */
#include "fields/files/BufferLoader.h"
#include "fields/Reports.h"
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "tests/DatBuilder.h"
#include "tests/TestSupport.h"
#include "tests/VecBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::DatBuilder;
using test::VecBuilder;

std::string Title(const std::string& path) {
    return "Datei '" + path + "' in Buffer einlesen... ";
}

// The complete log of a load that ended in a runtime error: title, marker, the error's description
// with its number, and the abort line.
std::string ReadErrorLog(const std::string& path, int number) {
    return Title(path) + ErrorMarker +
           "    Während des Einlesens dieser Datei ist folgender Fehler aufgetreten:\r\n" + "    " +
           ErrorDescription(number) + "   (Fehler-Nr. " + std::to_string(number) + ")\r\n" +
           AbortLine;
}

// Joins the gtest fixture with the program fixture, so that tests reach program, log() and dir
// directly.
struct BufferLoad : testing::Test, test::Fixture {
    // Clears the log and the abort flag but keeps the buffer, so a second load in the same test
    // meets what the first one left.
    void load(const std::string& path) {
        program.log.clear();
        program.run.AbortFile = false;
        LoadBufferField(program, path);
    }
    // Returns the log as the separate pieces it was written in, for tests that check how a report
    // is split; log() gives the joined text.
    std::vector<std::string> pieces() const {
        std::vector<std::string> texts;
        for (const auto& piece : program.log.pieces())
            texts.push_back(piece.text);
        return texts;
    }
    // A 3 x 2 VEC file whose raw components are (i, j) and whose scales differ in x and y.
    std::string writeVec(const std::string& name, float scaleY = 0.2f) {
        VecBuilder vec(2, 3, 2);
        vec.scaleX = 0.1f;
        vec.scaleY = scaleY;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) {
                vec.at(1, i, j) = float(i);
                vec.at(2, i, j) = float(j);
            }
        // Zero in both raw components marks a point without a vector; the loader has to give (3,
        // 2) StatusInvalid.
        vec.at(1, 3, 2) = vec.at(2, 3, 2) = 0;
        test::WriteBytes(dir.file(name), vec.bytes());
        return dir.file(name);
    }
};

TEST_F(BufferLoad, VecComponentsBothTakeTheVelocityScaleAlone) {
    std::string path = writeVec("ref.vec");
    // A value no file here has, which shows afterwards whether the buffer load wrote to the
    // current field.
    program.field.ColumnCount = 99;
    load(path);
    const BufferField& b = program.buffer;
    EXPECT_EQ(log(), Title(path) + "fertig\r\n");
    EXPECT_EQ(b.BufferFilePath, path);
    EXPECT_EQ(b.BufferColumns, 3);
    EXPECT_EQ(b.BufferRows, 2);
    // The raw vector at (2, 1) is (2, 1); with the velocity scale 0.5 the buffer holds (1.0, 0.5),
    // and the differing x and y scales play no part.
    EXPECT_DOUBLE_EQ(b.BufferCompX(2, 1), 2 * 0.5);
    EXPECT_DOUBLE_EQ(b.BufferCompY(2, 1), 1 * 0.5); // raw x fv
    EXPECT_EQ(b.BufferStatus(2, 1), StatusValid);
    EXPECT_EQ(b.BufferStatus(3, 2), StatusInvalid);
    EXPECT_EQ(program.field.ColumnCount, 99); // the current field is not touched

    // The same file loaded as a field gives y = 1 * 2 * 0.5 = 1.0, where 2 is scaleY / scaleX =
    // 0.2 / 0.1. Buffer and field thus differ in y for such a file.
    LoadVectorField(program, path);
    EXPECT_NEAR(program.field.CompY(2, 1), 1 * 2 * 0.5, 1e-6); // the field converts y
}

TEST_F(BufferLoad, TheSamePathIsOnlyLoggedAndAnotherLetterCaseIsReadAgain) {
    std::string path = writeVec("ref.vec");
    load(path);
    // With the file gone, the second load can succeed only if it does not open the file.
    std::filesystem::remove(path);
    load(path);
    EXPECT_EQ(log(), Title(path) + "befindet sich bereits im Buffer -> fertig\r\n");
    EXPECT_EQ(program.log.pieces().size(), 2u);
    EXPECT_EQ(program.buffer.BufferColumns, 3);
    EXPECT_FALSE(program.run.AbortFile);

    // Paths are compared with their letter case, so "Ref.vec" counts as another file. Its 5
    // columns instead of 3 prove that it was read.
    VecBuilder other(2, 5, 1);
    test::WriteBytes(dir.file("Ref.vec"), other.bytes());
    load(dir.file("Ref.vec"));
    EXPECT_EQ(log(), Title(dir.file("Ref.vec")) + "fertig\r\n");
    EXPECT_EQ(program.buffer.BufferColumns, 5);
}

TEST_F(BufferLoad, UnknownExtensionsComeFromTheWholePath) {
    // The file "ref" has no dot of its own, but its folder has one. The contents of both files are
    // proper VEC data, so the refusal rests on the path alone.
    std::filesystem::create_directory(dir.file("Messung.1"));
    test::WriteBytes(dir.file("Messung.1/ref"), VecBuilder(2, 1, 1).bytes());
    test::WriteBytes(dir.file("ref.txt"), VecBuilder(2, 1, 1).bytes());
    // Gives the buffer a path first, so that the empty one after the first load shows that the
    // refusal cleared it.
    program.buffer.BufferFilePath = dir.file("old.vec");
    for (const std::string& path : {dir.file("Messung.1/ref"), dir.file("ref.txt")}) {
        load(path);
        EXPECT_EQ(
            pieces(),
            (std::vector<std::string>{
                Title(path), std::string(ErrorMarker) + "    Unbekanntes Format!\r\n", AbortLine}));
        EXPECT_TRUE(program.run.AbortFile);
        EXPECT_EQ(program.buffer.BufferFilePath, "");
    }
}

// An empty BufferFilePath means that no file is held, so a bare comparison would find "" already
// loaded. The load must go on to the format check and abort there.
TEST_F(BufferLoad, AnEmptyPathIsNeverTakenForTheEmptyBuffersFile) {
    load("");
    EXPECT_EQ(log(), Title("") + ErrorMarker + "    Unbekanntes Format!\r\n" + AbortLine);
    EXPECT_TRUE(program.run.AbortFile);
}

// Saves a 3 x 2 field, cuts the file off right after the statuses and expects the buffer load to
// succeed, because it needs nothing beyond them. Statuses are taken over as stored: -1 and 4 come
// back unchanged.
TEST_F(BufferLoad, KrdIsReadOnlyUpToTheStatuses) {
    VectorField& f = program.field;
    f.DimArrays(3, 2);
    f.ColumnCount = 3;
    f.RowCount = 2;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            f.CompX(i, j) = i + 0.25;
            f.CompY(i, j) = -j;
            f.VecStatus(i, j) = i == 2 ? -1 : 4;
        }
    std::string path = dir.file("ref.krd");
    SaveVectorField(program, path);
    // Tag, type code, seven empty texts, 13 values, positions, components and statuses.
    std::size_t throughStatuses = 9 + 2 + 7 * 4 + 13 * 4 + 8 * (3 + 2) + 6 * (8 + 8 + 4);
    // The sum is 9 + 2 + 28 + 52 + 40 + 120 = 251 bytes. The last term is 6 points with two 8-byte
    // components and a 4-byte status each; it must follow the layout that SaveVectorField writes.
    std::string bytes = test::ReadBytes(path);
    // Makes sure that the cut really removes something.
    ASSERT_GT(bytes.size(), throughStatuses);
    test::WriteBytes(path, bytes.substr(0, throughStatuses));
    // Empties the field, so that the expected values have to come from the file.
    f.DimArrays(0, 0);
    load(path);
    const BufferField& b = program.buffer;
    EXPECT_EQ(log(), Title(path) + "fertig\r\n");
    EXPECT_EQ(b.BufferColumns, 3);
    EXPECT_EQ(b.BufferRows, 2);
    EXPECT_DOUBLE_EQ(b.BufferCompX(3, 2), 3.25);
    EXPECT_DOUBLE_EQ(b.BufferCompY(3, 2), -2);
    EXPECT_EQ(b.BufferStatus(2, 1), -1);
    EXPECT_EQ(b.BufferStatus(1, 2), 4);

    std::string wrongTag = dir.file("wrong.krd");
    // Replaces the 9-byte tag by one in lower case; the rest stays intact, so the tag alone causes
    // the refusal.
    test::WriteBytes(wrongTag, "kalmorind" + bytes.substr(9));
    load(wrongTag);
    EXPECT_EQ(pieces(), (std::vector<std::string>{Title(wrongTag),
                                                  std::string(ErrorMarker) +
                                                      "    Dies ist keine gültige KRD-Datei!\r\n",
                                                  AbortLine}));
    EXPECT_EQ(b.BufferFilePath, "");
}

// Items 1, 10 and 12 are spoilt or zero, yet the load succeeds, with the components exactly as
// written. Item 10 keeps its colon, for without one the load fails, as the next test shows.
TEST_F(BufferLoad, DatUsesOnlyTheGridItemsOfTheHeader) {
    DatBuilder dat;
    dat.items[1] = "Kamera ohne Doppelpunkt";
    dat.items[12] = "Anzahl Vektoren";
    dat.items[10] = "Maßstab: 0";
    // The position x = 32, y = 992 must land in column 2, row 2: a high y belongs to a low row.
    dat.vector(32, 992, 1.5, -2.5);
    std::string path = dir.file("ref.dat");
    test::WriteBytes(path, dat.bytes());
    load(path);
    const BufferField& b = program.buffer;
    EXPECT_EQ(log(), Title(path) + "fertig\r\n");
    EXPECT_EQ(b.BufferColumns, 79);
    EXPECT_EQ(b.BufferRows, 63);
    EXPECT_EQ(b.BufferStatus(2, 2), StatusValid);
    EXPECT_DOUBLE_EQ(b.BufferCompX(2, 2), 1.5);
    EXPECT_DOUBLE_EQ(b.BufferCompY(2, 2), -2.5);
    EXPECT_EQ(b.BufferStatus(1, 1), StatusInvalid);
}

// Each case spoils one header item. The two refusals arrive as three pieces, with the marker apart
// from its text, while the runtime error is a single piece.
TEST_F(BufferLoad, DatErrorsKeepTheFieldReadersRulesWithTheirOwnRefusal) {
    struct Case {
        const char* name;
        int item;
        const char* value;
        std::vector<std::string> report; // after the title
    };
    // The item numbers count from 0, so "item 11" has index 10. ReadErrorLog is built with an
    // empty path and its title cut off, since the real path is not known here.
    const Case cases[] = {
        {"not from Orvel",
         0,
         "Datum: heute",
         {ErrorMarker, "    Ungültiges Dateiformat!\r\n", AbortLine}},
        {"window too wide",
         8,
         "Fenster: 2600 x 32",
         {ErrorMarker, "    Interrogation Window zu breit!\r\n", AbortLine}},
        {"item 11 without colon",
         10,
         "Maßstab 20",
         {ReadErrorLog("", ErrOverflow).substr(Title("").size())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatBuilder dat;
        dat.items[c.item] = c.value;
        // The cases can share one path because a failed load leaves BufferFilePath empty;
        // otherwise the next case would be logged as already loaded.
        std::string path = dir.file("ref.dat");
        test::WriteBytes(path, dat.bytes());
        load(path);
        std::vector<std::string> expected{Title(path)};
        expected.insert(expected.end(), c.report.begin(), c.report.end());
        EXPECT_EQ(pieces(), expected);
        EXPECT_TRUE(program.run.AbortFile);
    }
}

TEST_F(BufferLoad, VecFormatErrorsAreOnePieceAndStatusWarningsStay) {
    // The first argument is the sub type, and 4 lies outside the readable 1 to 3.
    VecBuilder unknown(4, 2, 2);
    unknown.totalRows = 4;
    test::WriteBytes(dir.file("a.vec"), unknown.bytes());
    load(dir.file("a.vec"));
    EXPECT_EQ(pieces(), (std::vector<std::string>{
                            Title(dir.file("a.vec")),
                            std::string(ErrorMarker) +
                                "    Ungültiges VEC-Format ('image sub type' ungültig)!\r\n"
                                "    Es können nur folgende Formate gelesen werden:\r\n"
                                "       1: extended (PIV) vector format\r\n"
                                "       2: simple vector format\r\n"
                                "       3: extended vector format with peak ratio\r\n",
                            AbortLine}));

    // In sub type 1 the first value of a point is its status and the next two are x and y. Status
    // 7 at (1, 1) gives a warning and sets RunHadProblems, but is stored, and the load still ends
    // with "fertig".
    VecBuilder extended(1, 1, 2);
    extended.at(1, 1, 1) = 7;
    extended.at(1, 1, 2) = 1;
    extended.at(2, 1, 2) = 4;
    extended.at(3, 1, 2) = 6;
    extended.scaleY = 0.3f;
    test::WriteBytes(dir.file("b.vec"), extended.bytes());
    load(dir.file("b.vec"));
    EXPECT_EQ(log(), Title(dir.file("b.vec")) + WarningMarker +
                         "    Ungültiger Status eines Vektors:  frame 7\r\nfertig\r\n");
    EXPECT_TRUE(program.run.RunHadProblems);
    EXPECT_EQ(program.buffer.BufferStatus(1, 1), 7);
    EXPECT_DOUBLE_EQ(program.buffer.BufferCompX(1, 2), 4 * 0.5);
    // The result is 6 * 0.5 = 3; scaleY = 0.3 has no effect here either.
    EXPECT_DOUBLE_EQ(program.buffer.BufferCompY(1, 2), 6 * 0.5);
}

// Loads one path three times: missing, cut short and complete. The third load must read the file,
// which works only if neither failure left the path in the buffer.
TEST_F(BufferLoad, FailedLoadsLeaveThePathEmptySoTheNextFileTriesAgain) {
    std::string path = dir.file("ref.vec");
    load(path); // missing
    EXPECT_TRUE(program.run.AbortFile);
    EXPECT_EQ(program.buffer.BufferFilePath, "");

    std::string bytes = VecBuilder(2, 3, 2).bytes();
    // Four bytes short, so the header is still readable and the error comes from running past the
    // end of the data.
    test::WriteBytes(path, bytes.substr(0, bytes.size() - 4));
    load(path);
    EXPECT_EQ(log(), ReadErrorLog(path, ErrPastEndOfFile));
    EXPECT_EQ(program.buffer.BufferFilePath, "");

    writeVec("ref.vec");
    load(path);
    EXPECT_EQ(log(), Title(path) + "fertig\r\n");
    EXPECT_EQ(program.buffer.BufferFilePath, path);
}

} // namespace
} // namespace marovane
