/*
 * Pins down conventions for number text, rounding, code page 1252, error numbers and path
 * splitting that the helpers under fields must keep. Tables of input and expected result drive the
 * number text checks, and the rest compare single calls. The tests share no state, so each can run
 * alone and in any order.
 */
#include "fields/NumberText.h"
#include "fields/RunError.h"
#include "fields/system/CodePage.h"
#include "fields/system/Paths.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace marovane {
namespace {

// The invariant form keeps its first column for the sign, a blank or a minus, and the trimmed form
// drops just that blank. The cases also fix 15 significant digits, so 123456789012345 stays plain
// while 1e15 switches to an exponent.
TEST(NumberText, InvariantAndTrimmedForms) {
    struct Case {
        double value;
        const char* invariant;
        const char* trimmed;
    };
    const Case cases[] = {
        {0.5, " .5", ".5"},
        {-0.25, "-.25", "-.25"},
        {3, " 3", "3"},
        {0, " 0", "0"},
        {-7, "-7", "-7"},
        {12.125, " 12.125", "12.125"},
        {1e-5, " 1E-05", "1E-05"},
        {0.0001, " .0001", ".0001"},
        {1e15, " 1E+15", "1E+15"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1.0 / 3.0, " .333333333333333", ".333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantNumberText(c.value), c.invariant) << c.value;
        EXPECT_EQ(TrimmedNumberText(c.value), c.trimmed) << c.value;
    }
}

TEST(NumberText, PrintedNumberUsesTheGivenSeparatorAndReservesTheSign) {
    EXPECT_EQ(PrintedNumber(0.5, ','), " ,5");
    EXPECT_EQ(PrintedNumber(-2.75, ','), "-2,75");
    EXPECT_EQ(PrintedNumber(4, '.'), " 4");
}

// Blanks between digits are skipped, so "1 2" reads as 12, while a comma ends the number and "2,5"
// reads as 2. D counts as an exponent letter like E, an exponent without digits is dropped, and
// text without a number gives 0.
TEST(NumberText, ReadNumberTakesTheLeadingNumericPart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"15E-6", 15e-6}, {"  3.5abc", 3.5}, {"-.25", -0.25}, {"", 0},      {"abc", 0},
        {"1 2", 12},      {"+7", 7},         {"2,5", 2},      {".", 0},     {"1e", 1},
        {"3E+2x", 300},   {"-", 0},          {"0.1", 0.1},    {"1D2", 100},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
}

TEST(NumberText, RoundingHalvesToEvenAndOverflowIsError6) {
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(3.5), 4);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(-0.6), -1);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    // 2147483648.0 is one past the largest int32, whereas 2147483647.4 above still rounds down
    // into range.
    for (double bad : {2147483648.0, -2147483649.0, 1e300}) {
        try {
            RoundToInt32(bad);
            ADD_FAILURE() << bad;
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(e.description(), "Überlauf");
        }
    }
}

TEST(CodePage, RoundTripsEveryByteAndMapsUmlauts) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    // The literal is split because a hex escape swallows every hex digit after it, and the
    // following e would be taken as one.
    EXPECT_EQ(Utf8ToCp1252("Größe ²€"), "Gr\xF6\xDF"
                                        "e \xB2\x80");
    EXPECT_EQ(Cp1252ToUtf8("\xE4\xF6\xFC\xC4\xD6\xDC\xDF"), "äöüÄÖÜß");
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    // Characters count here, not bytes: these five take seven bytes in UTF-8.
    EXPECT_EQ(CharCount("Größe"), 5);
    EXPECT_EQ(RightChars("abcdÄf", 3), "dÄf");
    EXPECT_EQ(LeftChars("Äbc", 2), "Äb");
}

TEST(RunErrors, ErrnoMapsOntoClassicNumbers) {
    // The path decides between the two ENOENT results: 53 needs the folder to exist, here /tmp,
    // and a missing folder gives 76.
    EXPECT_EQ(ErrnoToRunError(ENOENT, "/tmp/surely-missing-file"), 53);
    EXPECT_EQ(ErrnoToRunError(ENOENT, "/no/such/folder/file"), 76);
    EXPECT_EQ(ErrnoToRunError(ENOSPC), 61);
    EXPECT_EQ(ErrnoToRunError(EMFILE), 67);
    EXPECT_EQ(ErrnoToRunError(EACCES), 75);
    EXPECT_EQ(ErrnoToRunError(ENOTDIR), 76);
    EXPECT_EQ(RunError(53).description(), "Datei nicht gefunden");
    EXPECT_EQ(RunError(61).description(), "Datenträger voll");
    EXPECT_EQ(RunError(62).description(), "Einlesen hinter Dateiende");
}

TEST(Paths, SplitAndForceExtension) {
    EXPECT_EQ(FolderOf("/a/b/c.krd"), "/a/b");
    EXPECT_EQ(FileNameOf("/a/b/c.krd"), "c.krd");
    EXPECT_EQ(FolderOf("c.krd"), "");
    EXPECT_EQ(FileNameOf("c.krd"), "c.krd");
    // The dot in the folder name must not be taken for the start of an extension.
    EXPECT_EQ(ForceExtension("/a.b/macro", ".mak"), "/a.b/macro.mak");
    EXPECT_EQ(ForceExtension("/a/m.txt", ".mak"), "/a/m.mak");
    EXPECT_EQ(ForceExtension("/a/m.x.y", ".col"), "/a/m.x.col");
    EXPECT_EQ(StripExtension("run.1.vec"), "run.1");
}

} // namespace
} // namespace marovane
