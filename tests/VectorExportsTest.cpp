/*
 * Runs the exports on small hand-made fields and compares the files byte for byte with the
 * expected text. The exports share one signature, so tables of function pointers drive them, with
 * a new fixture per case. Tessaril and profile texts pass through LocalePrinted before the
 * comparison, while Matlab texts are compared as written here. The last test makes writing fail
 * and checks the clean-up, the run flags and the log instead of the contents.
 */
#include "fields/exports/VectorExports.h"
#include "fields/exports/ScalarExports.h"
#include "tests/ExportTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::LocalePrinted;

// 3 x 2 points: valid ones with the statuses 1 to 4, an invalid and a masked one whose
// components must not show.
void MixedField(VectorField& f) {
    test::MakeField(f, {0.5, 1, 2.5}, {0.25, 0.5});
    const struct {
        int i, j;
        double u, v;
        std::int32_t status;
    } points[] = {
        {1, 1, 0.5, -1.25, 1}, {2, 1, 3, 4, 2},       {3, 1, 7, 8, StatusInvalid},
        {1, 2, -2, 0, -1},     {2, 2, 0.25, 0.75, 3}, {3, 2, 1, 1, 4},
    };
    for (const auto& p : points)
        test::SetVector(f, p.i, p.j, p.u, p.v, p.status);
    // These values show up in the Tessaril header line, the point just when GalileiAtPoint is set;
    // the Matlab and profile texts do not contain them.
    f.GalileiU = 0.125;
    f.GalileiV = -2;
    f.GalileiPointX = 1.5;
    f.GalileiPointY = -0.5;
}

// Has no line end because the Galilei values follow on the same line; the profile header is a
// complete line.
const char* const TessarilHeader = "X[mm]\tY[mm]\tVx[m/s]\tVy[m/s]\t|V|[m/s]\tGalilei-Trafo:\t";
const char* const ProfileHeader = "Y[mm]\tVx[m/s]\tVy[m/s]\t|V|[m/s]\r\n";

TEST(VectorExports, WriteTheLayoutsOfAThreeByTwoField) {
    // Four lines for six points, since the invalid (3, 1) and the masked (1, 2) are left out. A
    // positive number has a blank in place of its sign. Numbers carry 15 significant digits
    // without trailing zeros: the root of 2 is 1.41421356237310, printed as 1.4142135623731.
    const std::string tessarilPoints = " .5\t .25\t .5\t-1.25\t 1.34629120178363\r\n"
                                       " 1\t .25\t 3\t 4\t 5\r\n"
                                       " 1\t .5\t .25\t .75\t .790569415042095\r\n"
                                       " 2.5\t .5\t 1\t 1\t 1.4142135623731\r\n";
    // The profile averages the valid points of a row. Row 1 gives u = (.5 + 3) / 2 = 1.75 and v =
    // (-1.25 + 4) / 2 = 1.375, with a magnitude of 2.2256; row 2 gives .625 and .875. Matlab lines
    // keep all six points, with zeros for the two unusable ones.
    const struct {
        const char* name;
        void (*run)(Program&, const std::string&);
        bool atPoint;
        std::string title, text;
    } cases[] = {
        {"Matlab", ExportVectorFieldMatlab, false, "Vektorfeld für Matlab unter '",
         ".5;.25;.5;-1.25\r\n1;.25;3;4\r\n2.5;.25;0;0\r\n"
         ".5;.5;0;0\r\n1;.5;.25;.75\r\n2.5;.5;1;1\r\n"},
        {"Tessaril", ExportVectorFieldTessaril, false, "Vektorfeld für Tessaril unter '",
         LocalePrinted(TessarilHeader + std::string(" .125\t-2\r\n") + tessarilPoints)},
        {"Tessaril at a point", ExportVectorFieldTessaril, true, "Vektorfeld für Tessaril unter '",
         LocalePrinted(TessarilHeader + std::string(" .125\t-2\tbei:\t 1.5\t-.5\r\n") +
                       tessarilPoints)},
        {"profile", ExportVelocityProfileTessaril, false,
         "Geschwindigkeitsprofil für Tessaril unter '",
         LocalePrinted(std::string(ProfileHeader) + " .25\t 1.75\t 1.375\t 2.22556172684561\r\n" +
                       " .5\t .625\t .875\t 1.07529065838033\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        MixedField(fx.program.field);
        fx.program.field.GalileiAtPoint = c.atPoint;
        const std::string path = fx.dir.file("out.txt");
        c.run(fx.program, path);
        EXPECT_EQ(test::ReadBytes(path), c.text);
        EXPECT_EQ(fx.log(), c.title + path + "' exportieren... fertig\r\n");
    }
}

// Invalid and masked points alike: a Matlab line with "0;0" each, no Tessaril line, no part of
// a row's mean. The profile's magnitude is that of the mean vector, not the mean magnitude.
TEST(VectorExports, InvalidAndMaskedPointsAndOppositeVectorsInARow) {
    const struct {
        const char* name;
        void (*run)(Program&, const std::string&);
        std::string withoutValidVector; // 2 x 2: statuses 0 and -1
        std::string oneRow;             // (3, 4) and (-3, -4) valid, a masked (5, 5)
    } cases[] = {
        {"Matlab", ExportVectorFieldMatlab, "1;3;0;0\r\n2;3;0;0\r\n1;4;0;0\r\n2;4;0;0\r\n",
         "1;3;3;4\r\n2;3;-3;-4\r\n4;3;0;0\r\n"},
        {"Tessaril", ExportVectorFieldTessaril,
         LocalePrinted(TessarilHeader + std::string(" 0\t 0\r\n")),
         LocalePrinted(TessarilHeader + std::string(" 0\t 0\r\n") + " 1\t 3\t 3\t 4\t 5\r\n" +
                       " 2\t 3\t-3\t-4\t 5\r\n")},
        {"profile", ExportVelocityProfileTessaril, ProfileHeader,
         LocalePrinted(std::string(ProfileHeader) + " 3\t 0\t 0\t 0\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        VectorField& f = fx.program.field;
        test::MakeField(f, {1, 2}, {3, 4});
        // Components other than 0 at points of status 0, so that an export which ignored the
        // status would print a 9.
        f.CompX(1, 1) = f.CompY(2, 2) = 9;
        f.VecStatus(2, 1) = f.VecStatus(1, 2) = StatusMasked;
        const std::string empty = fx.dir.file("leer.txt");
        c.run(fx.program, empty);
        EXPECT_EQ(test::ReadBytes(empty), c.withoutValidVector);

        test::MakeField(f, {1, 2, 4}, {3});
        test::SetVector(f, 1, 1, 3, 4, StatusValid);
        test::SetVector(f, 2, 1, -3, -4, StatusFiltered);
        // A negative status other than StatusMasked, which must be left out in the same way.
        // Counting it would move the mean of the row away from (0, 0).
        test::SetVector(f, 3, 1, 5, 5, -7);
        const std::string row = fx.dir.file("zeile.txt");
        c.run(fx.program, row);
        EXPECT_EQ(test::ReadBytes(row), c.oneRow);
    }
}

TEST(VectorExports, ProfileLeavesOutRowsWithoutAValidVector) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    test::MakeField(f, {1, 2}, {1, 2, 3});
    // The status alone decides: row 1 gets a line of zeros, while row 2, equally zero but without
    // a valid point, gets none.
    f.VecStatus(1, 1) = StatusValid; // (0, 0) still counts
    test::SetVector(f, 2, 3, 0.5, -0.5, StatusInterpolated);
    const std::string path = fx.dir.file("profil.txt");
    ExportVelocityProfileTessaril(fx.program, path);
    EXPECT_EQ(test::ReadBytes(path),
              LocalePrinted(std::string(ProfileHeader) + " 1\t 0\t 0\t 0\r\n"
                                                         " 3\t .5\t-.5\t .707106781186548\r\n"));
}

// All eight exports go through the one frame: on a full disk Cancel leaves no file behind.
TEST(VectorExports, EveryExportDeletesTheFileItCouldNotWrite) {
    const struct {
        const char* name;
        void (*run)(Program&, const std::string&);
    } exports[] = {
        {"10101", ExportVectorFieldTessaril},     {"10102", ExportSwirlingStrengthSquaredTessaril},
        {"10103", ExportVorticityTessaril},       {"10104", ExportVelocityProfileTessaril},
        {"10201", ExportSwirlingStrengthTecPlot}, {"10202", ExportVorticityTecPlot},
        {"10301", ExportVectorFieldMatlab},       {"10302", ExportSwirlingStrengthSquaredMatlab},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        test::Fixture fx;
        // Writing to /dev/full fails as on a full disk. The path is a link to it, so the export
        // can delete the link without touching the device.
        const std::string path = test::DevFullLink(fx.dir, "voll.txt");
        if (path.empty()) GTEST_SKIP() << "no /dev/full";
        MixedField(fx.program.field);
        fx.ui.boxAnswers.push_back(ui::Answer::Cancel);
        e.run(fx.program, path);
        EXPECT_EQ(fx.ui.boxes.size(), 1u);
        // Asks for the link itself, as exists() would follow it to the device.
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_TRUE(fx.program.run.StopRun);
        EXPECT_TRUE(fx.program.run.RunHadProblems);
        EXPECT_NE(fx.log().find("' exportieren... !!! FEHLER !!!\r\n    Die Datei '" + path +
                                "' kann nicht gespeichert werden"),
                  std::string::npos);
        EXPECT_EQ(fx.log().find("fertig"), std::string::npos);
    }
}

} // namespace
} // namespace marovane
