/*
 * Feeds VEC bytes built in memory to LoadVectorField and checks the resulting field, the log and
 * the abort flag. The VecLoad fixture writes the bytes to one file in its folder and resets the
 * log and AbortFile before a load, so a table of cases can run through the same program object.
 * Well-formed files cover the two-frame layout and the two layouts with a status frame. The later
 * tests spoil the header, the file length or a status and expect the load to end with a particular
 * error.
 */
#include "fields/Reports.h"
#include "fields/files/FieldLoader.h"
#include "tests/TestSupport.h"
#include "tests/VecBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::VecBuilder;

constexpr const char* InvalidStatusText = "    Ungültiger Status eines Vektors:  frame ";

// The whole log of a load that stops on a numbered read error. Format errors have their own text
// without a number and are spelled out in their test.
std::string ReadErrorLog(const std::string& title, int number) {
    return title + ErrorMarker +
           "    Während des Einlesens dieser Datei ist folgender Fehler aufgetreten:\r\n" + "    " +
           ErrorDescription(number) + "   (Fehler-Nr. " + std::to_string(number) + ")\r\n" +
           AbortLine;
}

struct VecLoad : testing::Test, test::Fixture {
    // Must stay above title, whose initializer reads it.
    std::string path = dir.file("feld.vec");
    std::string title = "Orginaldatei '" + path + "' einladen... ";

    void load(const VecBuilder& vec) { load(vec.bytes()); }
    void load(const std::string& bytes) {
        program.log.clear();
        // Reset so that the value a test checks afterwards comes from this load and not from an
        // earlier case.
        program.run.AbortFile = false;
        test::WriteBytes(path, bytes);
        LoadVectorField(program, path);
    }
};

TEST_F(VecLoad, SimpleFormatGivesComponentsAndInvalidatesPointsWithoutBoth) {
    VecBuilder vec(2, 30, 20);
    ASSERT_EQ(vec.totalRows, 40);
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= 20; ++j) {
            // u holds the column and v the negated row, so swapped frames or swapped axes would
            // show in the values.
            vec.at(1, i, j) = float(i);
            vec.at(2, i, j) = float(-j);
        }
    vec.at(1, 3, 4) = vec.at(2, 3, 4) = 0; // no vector
    vec.at(1, 5, 6) = 0;                   // one component 0 is still a vector
    load(vec);
    const VectorField& f = program.field;
    EXPECT_EQ(log(), title + "fertig\r\n");
    EXPECT_EQ(f.ColumnCount, 30);
    EXPECT_EQ(f.RowCount, 20);
    EXPECT_EQ(f.FieldType, 1);
    EXPECT_DOUBLE_EQ(f.CompX(7, 2), 7 * 0.5);
    EXPECT_NEAR(f.CompY(7, 2), -2 * 0.5, 1e-12); // y factor dy * fv / dx = fv here
    EXPECT_EQ(f.VecStatus(7, 2), StatusValid);
    EXPECT_EQ(f.VecStatus(3, 4), StatusInvalid);
    EXPECT_EQ(f.VecStatus(5, 6), StatusValid);
    // Of the 600 points just (3, 4), with both components 0, drops out, which leaves 599.
    EXPECT_EQ(f.ValidVectorCount, 30 * 20 - 1);
}

TEST_F(VecLoad, DerivesPositionsFactorsScaleAndPulseDelay) {
    struct Case {
        float fx, fy, fv, offsetX;
        std::int16_t step;
        int pixelScale, pulseDelay;
        double yFactor, posX1, posX2;
    };
    // In the second row dx is 0.1 * 16 = 1.6, so column 1 lies at 3 + 1.6 / 2 = 3.8 and column 2
    // at 5.4. The y factor is 0.2 * 0.5 / 0.1 = 1, the pixel scale 1 / 0.1 = 10 and the pulse
    // delay 1000 * 0.1 / 0.5 = 200. The rows with a 0 cover the divisions that have no result.
    const Case cases[] = {
        {0.1f, 0.1f, 0.5f, 0, 16, 10, 200, 0.5, 0.8, 2.4},
        {0.1f, 0.2f, 0.5f, 3, 16, 10, 200, 1.0, 3.8, 5.4},
        {0, 0.1f, 0.5f, 3, 16, 0, 0, 0.5, 3, 3},    // fx 0: y factor fv, all columns at the offset
        {0.1f, 0.1f, 0, 0, 16, 10, 0, 0, 0.8, 2.4}, // fv 0: no pulse delay
        {0.1f, 0.1f, 0.5f, 0, 0, 10, 0, 0.5, 0, 0}, // step 0: dx 0
        {0.25f, 0.25f, 2, 0, 8, 4, 125, 2, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << " " << c.fy << " " << c.fv << " " << c.step);
        VecBuilder vec(2, 3, 2);
        vec.scaleX = c.fx;
        vec.scaleY = c.fy;
        vec.velocityScale = c.fv;
        vec.offsetX = c.offsetX;
        vec.offsetY = -1;
        vec.gridStep = c.step;
        // A stored vector of (1, 1) makes the loaded components equal to the x and y factors
        // themselves.
        vec.at(1, 1, 1) = vec.at(2, 1, 1) = 1;
        load(vec);
        const VectorField& f = program.field;
        ASSERT_FALSE(program.run.AbortFile) << log();
        EXPECT_EQ(f.GridStepX, c.step);
        EXPECT_EQ(f.GridStepY, c.step);
        EXPECT_EQ(f.PixelScale, c.pixelScale);
        EXPECT_EQ(f.PulseDelay, c.pulseDelay);
        EXPECT_NEAR(f.CompX(1, 1), c.fv, 1e-6);
        EXPECT_NEAR(f.CompY(1, 1), c.yFactor, 1e-6);
        EXPECT_NEAR(f.PosX(1), c.posX1, 1e-6);
        EXPECT_NEAR(f.PosX(2), c.posX2, 1e-6);
        // Row 2 lies one and a half steps from the offset of -1: for fy 0.1 and step 16 that is
        // 1.6 - 1 + 0.8 = 1.4.
        double dy = double(c.fy) * c.step;
        EXPECT_NEAR(f.PosY(2), dy + -1 + dy / 2, 1e-6);
    }
}

TEST_F(VecLoad, HeaderTextsAndCommentsComeFromTheZeroEndedFields) {
    struct Case {
        std::string date, time, comment1, comment2;
        std::string header1, fieldComment;
    };
    const std::string forty(40, 'k');
    // The first literal is split after \xFC because the b and e that follow would be read as more
    // hex digits. The second case fills the date and the first comment to their full 9 and 40
    // bytes, leaving no zero inside the field. An empty time adds no trailing blank to the header
    // text, and an empty comment adds no line.
    const Case cases[] = {
        {"12.03.04", "10:11:12",
         "Kanal \xFC"
         "ber",
         "Lauf 2", "12.03.04 10:11:12", "Kanal über\r\nLauf 2\r\n"},
        {"123456789", "", forty, "", "123456789", forty + "\r\n"},
        {"12.03.04", "", "", "nur zwei", "12.03.04", "nur zwei\r\n"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        VecBuilder vec(2, 2, 2);
        vec.date = c.date;
        vec.time = c.time;
        vec.comment1 = c.comment1;
        vec.comment2 = c.comment2;
        load(vec);
        const VectorField& f = program.field;
        EXPECT_EQ(f.HeaderText(1), c.header1);
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(f.HeaderText(k), "No information (DaVis)");
        EXPECT_EQ(f.FieldComment, c.fieldComment);
    }
}

// Sub types 1 and 3: frame 1 picks a candidate, frames 2c and 2c + 1 hold candidate c.
class VecExtended : public VecLoad, public testing::WithParamInterface<int> {};

TEST_P(VecExtended, StatusFramePicksTheCandidateAndOddStatusesAreWarned) {
    VecBuilder vec(GetParam(), 2, 10);
    ASSERT_EQ(vec.totalRows, GetParam() == 1 ? 90 : 100);
    // A value of ten times the frame number tells which frame a loaded component was taken from.
    for (int frame = 2; frame <= 9; ++frame)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 10; ++j)
                vec.at(frame, i, j) = float(frame * 10);
    vec.at(1, 1, 1) = 2.5f; // rounds to 2: frames 4 and 5
    vec.at(1, 2, 1) = 4.5f; // rounds to 4: frames 8 and 9
    vec.at(1, 1, 2) = 7;    // kept, valid, no components
    vec.at(1, 2, 2) = -5;   // masked
    vec.at(1, 1, 3) = 1;
    // Rounds to 3, so the components come from frames 6 and 7: 60 * 0.5 and 70 * 0.5.
    vec.at(1, 2, 3) = 3.2f;
    load(vec);
    const VectorField& f = program.field;
    EXPECT_EQ(log(), title + WarningMarker + InvalidStatusText + "7\r\n" + WarningMarker +
                         InvalidStatusText + "-5\r\n" + "fertig\r\n");
    // The title, a marker and a text for both warnings, and the closing line: 1 + 2 * 2 + 1. The
    // warnings set RunHadProblems but do not abort the file.
    EXPECT_EQ(program.log.pieces().size(), 6u);
    EXPECT_TRUE(program.run.RunHadProblems);
    EXPECT_FALSE(program.run.AbortFile);
    struct Point {
        int i, j, status;
        double u, v;
    };
    const Point points[] = {
        {1, 1, 2, 40 * 0.5, 50 * 0.5},
        {2, 1, 4, 80 * 0.5, 90 * 0.5},
        {1, 2, 7, 0, 0},
        {2, 2, -5, 0, 0},
        {1, 3, 1, 20 * 0.5, 30 * 0.5},
        {2, 3, 3, 60 * 0.5, 70 * 0.5},
        {1, 4, 0, 0, 0},
    };
    for (const auto& p : points) {
        EXPECT_EQ(f.VecStatus(p.i, p.j), p.status) << p.i << "," << p.j;
        EXPECT_NEAR(f.CompX(p.i, p.j), p.u, 1e-9) << p.i << "," << p.j;
        EXPECT_NEAR(f.CompY(p.i, p.j), p.v, 1e-9) << p.i << "," << p.j;
    }
    // Statuses 1, 2, 3, 4 and the odd 7 count as valid; the masked -5 and the untouched zeros do
    // not.
    EXPECT_EQ(f.ValidVectorCount, 5);
}

INSTANTIATE_TEST_SUITE_P(SubTypes1And3, VecExtended, testing::Values(1, 3));

TEST_F(VecLoad, FormatErrorsAreLoggedAndAbortTheFile) {
    struct Case {
        const char* name;
        int subType;
        std::int16_t imageType, totalRows;
        std::vector<std::string> pieces;
    };
    const std::string list = "    Ungültiges VEC-Format ('image sub type' ungültig)!\r\n"
                             "    Es können nur folgende Formate gelesen werden:\r\n"
                             "       1: extended (PIV) vector format\r\n"
                             "       2: simple vector format\r\n"
                             "       3: extended vector format with peak ratio\r\n";
    // Rows that are no multiple of the frame count leave a remainder: 91 is 10 * 9 + 1. The
    // builder still writes 4 rows per frame, so the file is also too short for its header, and the
    // expected text shows that the format is judged before the data is read. An unknown sub type
    // logs its marker and list as two pieces, the other errors as one.
    const Case cases[] = {
        {"image type",
         2,
         18,
         4,
         {std::string(ErrorMarker) + "    Ungültiges VEC-Format: ImageType nicht FLOAT!\r\n"}},
        {"R = 91, sub type 1",
         1,
         20,
         91,
         {std::string(ErrorMarker) + "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 9 "
                                     "teilbar (für 9 frames)!\r\n"}},
        {"R = 41, sub type 2",
         2,
         20,
         41,
         {std::string(ErrorMarker) + "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 2 "
                                     "teilbar (für 2 frames)!\r\n"}},
        {"R = 95, sub type 3",
         3,
         20,
         95,
         {std::string(ErrorMarker) + "    Ungültiges VEC-Format: Anzahl der Zeilen nicht durch 10 "
                                     "teilbar (für 10 frames)!\r\n"}},
        {"sub type 4", 4, 20, 40, {ErrorMarker, list}},
        {"sub type 0", 0, 20, 40, {ErrorMarker, list}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VecBuilder vec(c.subType, 3, 4);
        vec.imageType = c.imageType;
        vec.totalRows = c.totalRows;
        load(vec);
        std::vector<std::string> expected{title};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        expected.push_back(AbortLine);
        std::vector<std::string> pieces;
        for (const auto& piece : program.log.pieces())
            pieces.push_back(piece.text);
        EXPECT_EQ(pieces, expected);
        EXPECT_TRUE(program.run.AbortFile);
    }
}

TEST_F(VecLoad, DamagedOrHostileFilesGiveReadErrors) {
    // Builds consistent frames first and then overwrites the sizes in the header, so the claim and
    // the data disagree.
    auto claims = [](int subType, int columns, int rows, int totalRows, int claimedColumns) {
        VecBuilder vec(subType, columns, rows);
        vec.totalRows = static_cast<std::int16_t>(totalRows);
        vec.columns = static_cast<std::int16_t>(claimedColumns);
        return vec;
    };
    struct Case {
        const char* name;
        VecBuilder vec;
        std::size_t cut; // bytes cut from the end
        int error;
    };
    // The first claim asks for 32767 * 16383 points in two frames, over 4 GB, from a file that
    // ends after its header. The header case keeps 352 - 196 = 156 bytes, and the status case cuts
    // 8 of 9 frames of 48 bytes. The -18 rows divide evenly by 9 frames into -2, so they pass the
    // divisibility test and fail as a subscript instead.
    const Case cases[] = {
        {"32767 x 16383 claimed, no frames", claims(2, 0, 0, 32766, 32767), 0, ErrPastEndOfFile},
        {"last frame one byte short", VecBuilder(2, 4, 3), 1, ErrPastEndOfFile},
        {"header cut", VecBuilder(2, 4, 3), 4 * 3 * 4 * 2 + 100, ErrPastEndOfFile},
        {"status frame only", VecBuilder(1, 4, 3), 4 * 3 * 4 * 8, ErrPastEndOfFile},
        {"negative rows", claims(1, 2, 2, -18, 2), 0, ErrSubscript},
        {"zero rows", claims(2, 2, 2, 0, 2), 0, ErrSubscript},
        {"zero columns", VecBuilder(2, 0, 2), 0, ErrSubscript},
        {"negative columns", claims(2, 2, 2, 4, -2), 0, ErrSubscript},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.vec.bytes();
        load(bytes.substr(0, bytes.size() - c.cut));
        EXPECT_EQ(log(), ReadErrorLog(title, c.error));
        EXPECT_TRUE(program.run.AbortFile);
    }
}

TEST_F(VecLoad, AStatusThatIsNoNumberIsAnOverflow) {
    // Sub type 1 has a status frame, whose values must become integers; NaN has no integer value.
    // The file is complete, yet the load ends with a read error like a damaged one.
    VecBuilder vec(1, 2, 1);
    vec.at(1, 2, 1) = std::nanf("");
    load(vec);
    EXPECT_EQ(log(), ReadErrorLog(title, ErrOverflow));
}

} // namespace
} // namespace marovane
