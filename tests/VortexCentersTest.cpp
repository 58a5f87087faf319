/*
 * Tests the vortex search from the marking of maxima to the saved fields. MarkVortexCenters,
 * PassesExtentTest, VortexFieldPath and SaveGalileanVortexFields are called singly on fields with
 * a known answer. FindVortexCenters runs the whole chain: it recomputes BackgroundValue, appends
 * the maxima to a text file and, if its last argument is true, saves one shifted field per passing
 * vortex. SolidBodyRotation supplies velocities for that chain, BackgroundField sets the values
 * that the single steps read. Saved fields are loaded back in a second fixture, so the field under
 * test stays as the search left it.
 */
#include "fields/operations/VortexCenters.h"
#include "fields/NumberText.h"
#include "fields/files/FieldLoader.h"
#include "fields/operations/GalileanFields.h"
#include "fields/operations/SwirlVorticity.h"
#include "tests/ExportTestSupport.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace marovane {
namespace {

namespace fs = std::filesystem;
using test::LocalePrinted;
using Rows = std::vector<std::vector<double>>; // row j = 1 first, column i = 1 first

const char* const SearchTitle = "Suche Maxima der (Swirling Strength)²... ";
const char* const TrafoLines = "Speichern der transformierten Vektorfelder...\r\n"
                               "Speichern der transformierten Vektorfelder beendet.\r\n";
// The header as the file holds it: "²" is the single Windows-1252 byte B2.
const char* const MaximaHeaderBytes =
    "X [mm]\tY [mm]\tVx [m/s]\tVy [m/s]\t(Swr Str)\xB2 [1/s\xB2]\tDrehsinn\r\n";

// u = -y/8, v = x/8 (times `sense`): every point, border included, gets exactly
// (Swirl)² = 125² = 15625 with the sign of `sense`, a plateau where every point is a maximum.
void SolidBodyRotation(VectorField& f, double sense = 1) {
    // Velocities are in m/s and positions in mm, so a slope of 1/8 is 0.125 / 0.001 = 125 1/s. The
    // uneven column spacing does not matter because the velocity is linear. Eighths are exact in
    // binary, which lets the tests compare printed numbers and restored values exactly.
    test::MakeField(f, {1, 2, 4}, {1, 3});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            test::SetVector(f, i, j, -sense * f.PosY(j) / 8, sense * f.PosX(i) / 8, StatusValid);
}

// The maxima lines of SolidBodyRotation: rows outside, columns inside.
std::string SolidBodyMaxima(bool clockwise) {
    const char* const x[] = {" 1", " 2", " 4"};
    const char* const y[] = {" 1", " 3"};
    // u depends on the row alone and v on the column alone. With sense 1, the rows y = 1 and 3
    // give u = -.125 and -.375; a clockwise field swaps the signs of both components, but the
    // printed 15625 stays positive.
    const char* const u[] = {clockwise ? " .125" : "-.125", clockwise ? " .375" : "-.375"};
    const char* const v[] = {clockwise ? "-.125" : " .125", clockwise ? "-.25" : " .25",
                             clockwise ? "-.5" : " .5"};
    std::string lines;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            lines += LocalePrinted(std::string(x[i]) + "\t" + y[j] + "\t" + u[j] + "\t" + v[i] +
                                   "\t 15625\t") +
                     (clockwise ? "Rechts" : "Links") + "\r\n";
    return lines;
}

// A field whose BackgroundValue is given directly (the search itself recomputes it).
void BackgroundField(VectorField& f, const Rows& rows) {
    // The field is set up without positions first and then sized from rows, whose dimensions are
    // known only at run time.
    std::initializer_list<double> none{};
    test::MakeField(f, none, none);
    // Needs at least one row, and rows of equal length.
    f.ColumnCount = static_cast<int>(rows[0].size());
    f.RowCount = static_cast<int>(rows.size());
    f.DimArrays(f.ColumnCount, f.RowCount);
    for (int i = 1; i <= f.ColumnCount; ++i)
        f.PosX(i) = 10 * i;
    for (int j = 1; j <= f.RowCount; ++j)
        f.PosY(j) = -2.5 * j;
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i) {
            // rows is indexed row first and from 0, the field column first and from 1. The
            // positions 10 * i and -2.5 * j and the velocities 0.25 * i and -0.5 * j come back in
            // the expected texts of the tests below.
            f.BackgroundValue(i, j) = rows[j - 1][i - 1];
            test::SetVector(f, i, j, 0.25 * i, -0.5 * j, StatusValid);
        }
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator has no fixed order. The sort is by text, so Swirl10 would come before
    // Swirl2.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(VortexCenters, MarksMaximaOfTheMagnitude) {
    const struct {
        const char* name;
        Rows values, flags;
    } cases[] = {
        // a plateau of two equal maxima in a corner; a negative maximum; a positive point next
        // to a stronger negative one is none; 0 is never a maximum
        {"mixed", {{5, 5, 1}, {1, -2, 0}, {0, -9, 3}}, {{1, 1, 0}, {0, 0, 0}, {0, -1, 0}}},
        {"no swirl", {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
        {"single point", {{-4}}, {{-1}}},
        {"one row", {{1, 3, 3, 2, 7}}, {{0, 1, 1, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorField f;
        BackgroundField(f, c.values);
        // A flag carries the sign of the value, while the comparison uses the magnitude. In the
        // one-row case both 3s are marked because neither is exceeded, and the 7 at the border has
        // just one neighbour to beat.
        const Grid<std::int16_t> flags = MarkVortexCenters(f);
        for (int j = 1; j <= f.RowCount; ++j)
            for (int i = 1; i <= f.ColumnCount; ++i)
                EXPECT_EQ(flags(i, j), c.flags[j - 1][i - 1]) << i << "," << j;
    }
}

TEST(VortexCenters, ExtentTestComparesAQuarterWithTheSignedNeighbourMean) {
    // A corner is averaged over the neighbours it has: in the second case 9 / 3 = 3 is above 8 / 4
    // = 2, whereas dividing by eight would give 1.125 and fail. The 9 in the far corner is no
    // neighbour and plays no part. Equality is not enough, as the mean 2 against 8 / 4 shows. For
    // the negative vortex -3 is compared with -2, and the stronger mean passes.
    const struct {
        const char* name;
        Rows values;
        int i, j;
        bool passes;
    } cases[] = {
        {"corner with weak neighbours", {{8, 1, 0}, {1, 1, 0}, {0, 0, 0}}, 1, 1, false},
        {"corner with three strong neighbours", {{8, 3, 0}, {3, 3, 0}, {0, 0, 9}}, 1, 1, true},
        {"exactly a quarter", {{2, 2, 2}, {2, 8, 2}, {2, 2, 2}}, 2, 2, false},
        {"signs cancel", {{8, -8, 8}, {-8, 8, -8}, {8, -8, 8}}, 2, 2, false},
        {"negative vortex", {{-3, -3, -3}, {-3, -8, -3}, {-3, -3, -3}}, 2, 2, true},
        {"no neighbour", {{5}}, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorField f;
        BackgroundField(f, c.values);
        EXPECT_EQ(PassesExtentTest(f, c.i, c.j), c.passes);
    }
}

TEST(VortexCenters, VortexFieldGoesIntoAFolderNamedLikeTheInput) {
    // Just the last extension is cut, so run.01.vec becomes the folder run.01, and the saved field
    // is a .krd file whatever the input was.
    const struct {
        const char* input;
        int n;
        const char* path;
    } cases[] = {
        {"/daten/Messung/Run07.krd", 3, "/daten/Messung/Run07/Swirl3.krd"},
        {"/daten/run.01.vec", 1, "/daten/run.01/Swirl1.krd"},
        {"/daten/vec", 12, "/daten/Swirl12.krd"}, // no extension: no subfolder, as classic
        {"Run07.krd", 2, "Run07/Swirl2.krd"},     // no folder: the current one
        {"/Run07.krd", 1, "/Run07/Swirl1.krd"},
    };
    for (const auto& c : cases) {
        VectorField f;
        test::SetFieldPath(f, c.input);
        EXPECT_EQ(VortexFieldPath(f, c.n), c.path) << c.input;
    }
}

TEST(VortexCenters, NewMaximaFileGetsTheHeaderAndTheMaximaRowByRow) {
    test::Fixture fx;
    SolidBodyRotation(fx.program.field);
    const std::string maxima = fx.dir.file("maxima.txt");
    // With false no field is saved, yet both lines about the transformed fields are logged.
    FindVortexCenters(fx.program, maxima, false);
    EXPECT_EQ(test::ReadBytes(maxima), MaximaHeaderBytes + SolidBodyMaxima(false));
    EXPECT_EQ(fx.log(), std::string(SearchTitle) + "fertig\r\n" + TrafoLines);
    EXPECT_DOUBLE_EQ(fx.program.field.BackgroundValue(3, 2), 15625);

    // the same file in a second call: appended below, no second header, magnitude unsigned
    SolidBodyRotation(fx.program.field, -1);
    // The file exists by now, so the search adds its lines without a header. The rotation is built
    // anew with the opposite sense, which turns the last column to Rechts.
    FindVortexCenters(fx.program, maxima, false);
    EXPECT_EQ(test::ReadBytes(maxima),
              MaximaHeaderBytes + SolidBodyMaxima(false) + SolidBodyMaxima(true));
}

TEST(VortexCenters, FieldWithoutSwirlAndEmptyFileName) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    test::MakeField(f, {1, 2}, {1, 2});
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            test::SetVector(f, i, j, 3, 4, StatusValid);
    // A uniform flow has no swirl. The new file still gets its header, and the second call,
    // finding the file present, adds nothing.
    const std::string maxima = fx.dir.file("maxima.txt");
    FindVortexCenters(fx.program, maxima, true);
    EXPECT_EQ(test::ReadBytes(maxima), MaximaHeaderBytes);
    FindVortexCenters(fx.program, maxima, true);
    EXPECT_EQ(test::ReadBytes(maxima), MaximaHeaderBytes);

    // With an empty name the search runs and logs as usual but writes no maxima file. Log.txt
    // belongs to the fixture.
    test::Fixture quiet;
    SolidBodyRotation(quiet.program.field);
    FindVortexCenters(quiet.program, "", false);
    EXPECT_EQ(quiet.log(), std::string(SearchTitle) + "fertig\r\n" + TrafoLines);
    EXPECT_EQ(FilesIn(quiet.dir.path()), std::vector<std::string>{"Log.txt"});
}

// A maxima file in a folder that does not exist counts as present: no folder is made, no
// header written, the open fails, and the transformed fields are still saved.
TEST(VortexCenters, MaximaFileInAMissingFolderIsAnOpenErrorAndTheTransformationRuns) {
    test::Fixture fx;
    SolidBodyRotation(fx.program.field);
    test::SetFieldPath(fx.program.field, fx.dir.file("Run07.krd"));
    const std::string maxima = fx.dir.file("fehlt/maxima.txt");
    fx.program.run.StopRun = true; // set before the call (outside a run): no cancelled box
    FindVortexCenters(fx.program, maxima, true);
    EXPECT_FALSE(fs::exists(fx.dir.file("fehlt")));
    EXPECT_TRUE(fx.program.run.RunHadProblems);
    EXPECT_TRUE(fx.program.run.StopRun);
    const std::string report = "    Gefundene Maxima können nicht gespeichert werden, da beim "
                               "Öffnen folgender Fehler aufgetreten ist:\r\n"
                               "    Pfad nicht gefunden   (Fehler-Nr. 76)\r\n";
    const auto& pieces = fx.program.log.pieces();
    // Stops the test before the indexing below could run past the end.
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(pieces[1].text, "!!! FEHLER !!!\r\n");
    EXPECT_EQ(pieces[2].text, report);
    EXPECT_EQ(pieces[3].text, "Speichern der transformierten Vektorfelder...\r\n");
    // Six files, as every point of the rotation passes the extent test: the neighbour mean of
    // 15625 is well above a quarter of it.
    EXPECT_EQ(FilesIn(fx.dir.file("Run07")),
              (std::vector<std::string>{"Swirl1.krd", "Swirl2.krd", "Swirl3.krd", "Swirl4.krd",
                                        "Swirl5.krd", "Swirl6.krd"}));
}

TEST(VortexCenters, EveryVortexIsSavedInItsOwnFrameAndTheFieldIsRestored) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    SolidBodyRotation(f);
    test::SetFieldPath(f, fx.dir.file("Run07.krd"));
    f.FieldComment = "Messung 7";
    f.GalileiU = 1;
    f.GalileiV = -1;
    f.GalileiAtPoint = true;
    f.GalileiPointX = 7;
    f.GalileiPointY = 8;
    // A full copy taken before the call, because the search changes the field in place and has to
    // undo the change after every saved vortex.
    const VectorField before = f;
    FindVortexCenters(fx.program, "", true);

    std::string expectedLog = std::string(SearchTitle) + "fertig\r\n" +
                              "Speichern der transformierten Vektorfelder...\r\n";
    // n counts along a row first, in the order of the maxima lines. For each vortex the log shows
    // its own velocity subtracted, the file saved and the same vector added back, so the next
    // vortex starts from the original field.
    int n = 1;
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i, ++n) {
            const std::string shift = "Konstanten Vektor (" +
                                      TrimmedNumberText(before.CompX(i, j)) + "; " +
                                      TrimmedNumberText(before.CompY(i, j)) + ") ";
            expectedLog += shift + "vom Vektorfeld subtrahieren... fertig\r\n";
            expectedLog += "Datei speichern unter '" + fx.dir.file("Run07/Swirl") +
                           std::to_string(n) + ".krd'... fertig\r\n";
            expectedLog += shift + "zum Vektorfeld addieren... fertig\r\n";
        }
    expectedLog += "Speichern der transformierten Vektorfelder beendet.\r\n";
    EXPECT_EQ(fx.log(), expectedLog);

    EXPECT_EQ(f.FieldComment, "Messung 7");
    EXPECT_TRUE(f.GalileiAtPoint);
    EXPECT_EQ(f.GalileiPointX, 7);
    EXPECT_EQ(f.GalileiPointY, 8);
    EXPECT_DOUBLE_EQ(f.GalileiU, 1);
    EXPECT_DOUBLE_EQ(f.GalileiV, -1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_DOUBLE_EQ(f.CompX(i, j), before.CompX(i, j));
            EXPECT_DOUBLE_EQ(f.CompY(i, j), before.CompY(i, j));
        }

    // Swirl5 is the vortex at column 2 of row 2: (2 mm, 3 mm), velocity (-.375, .25)
    test::Fixture reader;
    // Column 2 of row 2 is number 3 + 2 = 5.
    LoadVectorField(reader.program, fx.dir.file("Run07/Swirl5.krd"));
    const VectorField& saved = reader.program.field;
    ASSERT_FALSE(reader.program.run.AbortFile) << reader.log();
    EXPECT_TRUE(saved.GalileiAtPoint);
    EXPECT_EQ(saved.GalileiPointX, 2);
    EXPECT_EQ(saved.GalileiPointY, 3);
    // The subtracted vector is added to the shift the field already had: 1 + (-.375). The vortex
    // itself is then at rest, and the other points have lost the same vector, as (3, 1) shows.
    EXPECT_DOUBLE_EQ(saved.GalileiU, 1 - 0.375);
    EXPECT_DOUBLE_EQ(saved.GalileiV, -1 + 0.25);
    EXPECT_DOUBLE_EQ(saved.CompX(2, 2), 0);
    EXPECT_DOUBLE_EQ(saved.CompY(3, 1), 0.5 - 0.25);
    // The description is appended to the existing field comment on a new line, and the field in
    // memory keeps the old comment.
    EXPECT_EQ(saved.FieldComment, "Messung 7\r\n"
                                  "Trafonsformiert auf gefundenen Wirbel:\r\n"
                                  "X  = 2 mm\r\n"
                                  "Y  = 3 mm\r\n"
                                  "Vx = -.375 m/s\r\n"
                                  "Vy = .25 m/s\r\n"
                                  "SS²= 15625 1/s²\r\n"
                                  "Drehsinn: Links\r\n");
}

// Only passing vortices take a number; a centre without a valid vector lends its stored
// components; a clockwise vortex is "Rechts" with its signed value.
TEST(VortexCenters, NumbersFollowThePassingVorticesOnly) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    // At (1, 1) the neighbour mean is 1, below 8 / 4 = 2. At (3, 3) it is (-3 - 3 + 1) / 3 =
    // -1.67, stronger than -4 / 4 = -1.
    BackgroundField(f, {{8, 1, 0}, {1, 1, -3}, {0, -3, -4}});
    test::SetFieldPath(f, fx.dir.file("Lauf.3.krd"));
    test::SetVector(f, 3, 3, 0.5, -0.25, StatusInvalid);
    const Grid<std::int16_t> flags = MarkVortexCenters(f);
    ASSERT_EQ(flags(1, 1), 1);  // fails the extent test
    ASSERT_EQ(flags(3, 3), -1); // passes in its corner
    // Called directly because FindVortexCenters would recompute BackgroundValue and lose the
    // values set above. The failing vortex comes first in row order, yet the saved file is number
    // 1.
    SaveGalileanVortexFields(fx.program, flags);
    EXPECT_EQ(FilesIn(fx.dir.file("Lauf.3")), std::vector<std::string>{"Swirl1.krd"});

    test::Fixture reader;
    LoadVectorField(reader.program, fx.dir.file("Lauf.3/Swirl1.krd"));
    const VectorField& saved = reader.program.field;
    EXPECT_DOUBLE_EQ(saved.CompX(1, 1), 0.25 - 0.5);
    EXPECT_DOUBLE_EQ(saved.CompY(1, 1), -0.5 + 0.25);
    EXPECT_DOUBLE_EQ(saved.CompX(3, 3), 0.5); // invalid: not shifted
    // Starts with a line break because the field had no comment of its own to put before it.
    EXPECT_EQ(saved.FieldComment, "\r\nTrafonsformiert auf gefundenen Wirbel:\r\n"
                                  "X  = 30 mm\r\nY  = -7.5 mm\r\nVx = .5 m/s\r\nVy = -.25 m/s\r\n"
                                  "SS²= -4 1/s²\r\nDrehsinn: Rechts\r\n");

    // a vortex that fails leaves no folder behind and logs nothing
    test::Fixture none;
    // The corner value 8 is a maximum, but its neighbour mean of 1 stays below 2.
    BackgroundField(none.program.field, {{8, 1}, {1, 1}});
    test::SetFieldPath(none.program.field, none.dir.file("Leer.krd"));
    SaveGalileanVortexFields(none.program, MarkVortexCenters(none.program.field));
    EXPECT_FALSE(fs::exists(none.dir.file("Leer")));
    EXPECT_EQ(none.log(), "");
}

const std::string DiskFullText =
    "Fehler: Der Datenträger ist voll!\nVersuchen Sie mehr Speicherplatz frei zu machen!";

TEST(VortexCenters, CancelOnAFullDiskEndsTheSearchSilentlyAndKeepsTheFile) {
    test::Fixture fx;
    const std::string maxima = test::DevFullLink(fx.dir, "maxima.txt");
    if (maxima.empty()) GTEST_SKIP() << "no /dev/full";
    SolidBodyRotation(fx.program.field);
    test::SetFieldPath(fx.program.field, fx.dir.file("Run07.krd"));
    fx.ui.boxAnswers.push_back(ui::Answer::Retry); // still full: the box comes again
    fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
    FindVortexCenters(fx.program, maxima, true);
    ASSERT_EQ(fx.ui.boxes.size(), 2u);
    EXPECT_EQ(fx.ui.boxes[0].title, "Marovane  -  Fehler beim Schreiben");
    EXPECT_EQ(fx.ui.boxes[1].text, DiskFullText);
    // The title alone: Cancel ends the search before its closing word and before the transformed
    // fields, so no folder appears although saving was asked for.
    EXPECT_EQ(fx.log(), SearchTitle);
    EXPECT_TRUE(fx.program.run.StopRun);
    EXPECT_FALSE(fx.program.run.RunHadProblems);
    EXPECT_TRUE(fs::is_symlink(maxima)); // the maxima file is never deleted
    EXPECT_FALSE(fs::exists(fx.dir.file("Run07")));
}

TEST(VortexCenters, RetryAfterSpaceWasFreedAppendsTheMaxima) {
    // A write beyond RLIMIT_FSIZE raises this signal, which would end the test process by default.
    // Once it is ignored, the write fails with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    test::Fixture fx;
    SolidBodyRotation(fx.program.field);
    const std::string maxima = fx.dir.file("maxima.txt");
    const std::string earlier = std::string(3000, 'x') + "\r\n";
    // The file is present before the search, so no header is expected, and its earlier contents
    // must survive the failed attempt.
    test::WriteBytes(maxima, earlier);
    fx.program.run.StopRun = true; // set before the call: stays set, Retry is no Cancel
    {
        // Room for 40 more bytes is less than the six maxima lines need, so the first attempt
        // breaks off partway. The comparison below demands that nothing of it is left over or
        // doubled.
        test::ScopedLimit size(RLIMIT_FSIZE, earlier.size() + 40);
        // The answer is a function that lifts the limit while the box is open, so the repeated
        // write finds room.
        fx.ui.boxAnswers.push_back([&](const ui::MessageBoxRequest&) {
            size.restore();
            return ui::Answer::Retry;
        });
        FindVortexCenters(fx.program, maxima, false);
    }
    ASSERT_EQ(fx.ui.boxes.size(), 1u);
    EXPECT_EQ(fx.ui.boxes[0].text, DiskFullText);
    EXPECT_EQ(test::ReadBytes(maxima), earlier + SolidBodyMaxima(false));
    EXPECT_EQ(fx.log(), std::string(SearchTitle) + "fertig\r\n" + TrafoLines);
    EXPECT_TRUE(fx.program.run.StopRun);
}

TEST(VortexCenters, RealVortexFieldGivesOneSavedFieldPerPassingMaximum) {
    test::Fixture fx;
    const std::string input = fx.dir.file("caseA.krd");
    // Copied because the result folder is created beside the input, which must be the fixture's
    // folder and not the one with the test data.
    fs::copy_file(test::RealField("krd/vortex/caseA.krd"), input);
    LoadVectorField(fx.program, input);
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    VectorField& f = fx.program.field;
    const VectorField before = f;

    // Does the first steps of the search by hand to count the maxima and the passing ones;
    // FindVortexCenters below must arrive at the same numbers.
    CalcSwirlingStrength(fx.program);
    const Grid<std::int16_t> flags = MarkVortexCenters(f);
    std::size_t maxima = 0, passing = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (flags(i, j) != 0) {
                ++maxima;
                passing += PassesExtentTest(f, i, j) ? 1 : 0;
            }
    // With no passing vortex the checks below would prove little, and there would be no last file
    // to load.
    ASSERT_GT(passing, 0u);

    const std::string maximaFile = fx.dir.file("maxima.txt");
    FindVortexCenters(fx.program, maximaFile, true);
    EXPECT_FALSE(fx.program.run.RunHadProblems) << fx.log();
    const std::string text = test::ReadBytes(maximaFile);
    // One header line plus a line per maximum, whether or not it passes the extent test.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), 1 + maxima);
    EXPECT_EQ(FilesIn(fx.dir.file("caseA")).size(), passing);

    test::Fixture reader;
    // Numbers run from 1 without gaps, so the count is also the number of the last file.
    LoadVectorField(reader.program, fx.dir.file("caseA/Swirl" + std::to_string(passing) + ".krd"));
    EXPECT_FALSE(reader.program.run.AbortFile);
    EXPECT_TRUE(reader.program.field.GalileiAtPoint);
    EXPECT_EQ(f.FieldComment, before.FieldComment);
    EXPECT_EQ(f.GalileiAtPoint, before.GalileiAtPoint);
    // Compared with a tolerance because subtracting and adding back measured values can round,
    // unlike the eighths of the rotation.
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            ASSERT_NEAR(f.CompX(i, j), before.CompX(i, j), 1e-9);
}

} // namespace
} // namespace marovane
