/*
 * Checks vorticity, swirling strength and the palette range derived from them. The tests fill a
 * field whose velocity gradients are known, or load a measured one, run the calculation and read
 * the result from BackgroundValue. Both scalars are written to that same grid, so a result has to
 * be checked or copied before the next calculation. Positions are in mm and velocities in m/s, so
 * a difference of 1 m/s over 1 mm counts as 1000 1/s.
 */
#include "fields/operations/SwirlVorticity.h"
#include "fields/files/FieldLoader.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::FillField;
using test::PointValue;

enum class Scalar { Vorticity, Swirl };

// Lets one test body run with either scalar; the result is in BackgroundValue in both cases.
void Calc(Program& program, Scalar scalar) {
    if (scalar == Scalar::Vorticity)
        CalcVorticity(program);
    else
        CalcSwirlingStrength(program);
}

TEST(SwirlVorticity, SolidBodyRotationGivesTwiceOmegaAndSignedOmegaSquared) {
    for (double omega : {2.0, -3.0, 0.5}) {
        test::Fixture fx;
        // Positions in mm, velocities in m/s: u = -omega y / 1000, v = omega x / 1000.
        FillField(
            fx.program.field, 5, 4,
            [&](int i, int j) {
                // The 2.5 is the grid step in mm and the 1000 turns mm into m. For omega = 2, v
                // grows by 0.005 m/s per 0.0025 m, so dv/dx is 2 and du/dy is -2, which gives the
                // vorticity 4 = 2 * omega.
                return PointValue{-omega * (j - 1) * 2.5 / 1000, omega * (i - 1) * 2.5 / 1000};
            },
            2.5, 2.5);
        const VectorField& f = fx.program.field;
        CalcVorticity(fx.program);
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_NEAR(f.BackgroundValue(i, j), 2 * omega, 1e-9) << omega << " " << i << j;
        CalcSwirlingStrength(fx.program);
        // The square alone would lose the direction of rotation. The swirl takes the sign of the
        // vorticity, so omega = -3 must give -9 and not 9.
        double swirl = omega > 0 ? omega * omega : -omega * omega;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_NEAR(f.BackgroundValue(i, j), swirl, 1e-9) << omega << " " << i << j;
    }
}

TEST(SwirlVorticity, PureShearHasNoSwirl) {
    test::Fixture fx;
    // u changes with the row only and v is 0, so one of the two cross gradients vanishes and with
    // it their product. The vorticity of this field is not 0 everywhere, so a mix-up of the two
    // scalars would be noticed.
    FillField(fx.program.field, 6, 7, [](int, int j) { return PointValue{0.3 * j * j - j, 0}; });
    CalcSwirlingStrength(fx.program);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 7; ++j)
            EXPECT_EQ(fx.program.field.BackgroundValue(i, j), 0);
}

// u = 0 and v depends on the column only (v = 0, 1, 4 m/s at x = 0, 1, 2 mm), so the vorticity
// is the x difference quotient and tells which neighbours were used.
TEST(SwirlVorticity, NeighbourChoiceUsesCentralOneSidedOrNoDifference) {
    struct Case {
        const char* name;
        std::vector<std::string> statuses;
        int i, j;
        double vorticity;
    };
    // The quotient shows the points used: (4 - 0) / 2 mm = 2000 is central, (1 - 0) / 1 mm = 1000
    // uses the previous column and (4 - 1) / 1 mm = 3000 the next. A direction without a usable
    // neighbour makes the whole value 0, as in the row case, where the x difference alone would
    // give 2000. A point that is itself invalid or masked still gets a value if its four
    // neighbours are valid, and 0 otherwise.
    const Case cases[] = {
        {"central", {"111", "111", "111"}, 2, 2, 2000},
        {"first column one-sided", {"111", "111", "111"}, 1, 2, 1000},
        {"last column one-sided", {"111", "111", "111"}, 3, 3, 3000},
        {"previous neighbour invalid", {"111", ".11", "111"}, 2, 2, 3000},
        {"next neighbour masked", {"111", "11-", "111"}, 2, 2, 1000},
        {"both column neighbours invalid", {"111", ".1.", "111"}, 2, 2, 0},
        {"row neighbours invalid", {"1.1", "111", "1.1"}, 2, 2, 0},
        {"invalid point on the edge", {"111", ".11", "111"}, 1, 2, 0},
        {"invalid point enclosed", {"111", "1.1", "111"}, 2, 2, 2000},
        {"masked point enclosed", {"111", "1-1", "111"}, 2, 2, 2000},
        {"invalid point, one neighbour missing", {"1.1", "1.1", "111"}, 2, 2, 0},
    };
    const double v[] = {0, 1, 4};
    for (const auto& c : cases) {
        test::Fixture fx;
        FillField(fx.program.field, 3, 3, [&](int i, int j) {
            return PointValue{0, v[i - 1], test::PictureStatus(c.statuses, i, j)};
        });
        CalcVorticity(fx.program);
        EXPECT_EQ(fx.program.field.BackgroundValue(c.i, c.j), c.vorticity) << c.name;
    }
}

TEST(SwirlVorticity, SingleColumnOrRowAndRepeatedPositionsGiveZero) {
    struct Case {
        int columns, rows;
        double stepX, stepY;
    };
    // One column, one row, equal x positions, equal y positions. In each case one direction has no
    // usable distance, and dividing by it would not give a finite number.
    const Case cases[] = {{1, 5, 1, 1}, {5, 1, 1, 1}, {4, 4, 0, 1}, {4, 4, 1, 0}};
    for (const auto& c : cases) {
        for (Scalar scalar : {Scalar::Vorticity, Scalar::Swirl}) {
            test::Fixture fx;
            FillField(
                fx.program.field, c.columns, c.rows,
                [](int i, int j) {
                    // Both components vary, so the direction that still works has a gradient. In
                    // the single column du/dy is -10 1/s, yet the result must be 0 and not the 10
                    // that this share alone would give.
                    return PointValue{-0.01 * j, 0.02 * i};
                },
                c.stepX, c.stepY);
            Calc(fx.program, scalar);
            for (int i = 1; i <= c.columns; ++i)
                for (int j = 1; j <= c.rows; ++j)
                    EXPECT_EQ(fx.program.field.BackgroundValue(i, j), 0)
                        << c.columns << "x" << c.rows << " step " << c.stepX << "/" << c.stepY;
        }
    }
}

// Columns 1-3 and 5-7 are two linear regions (velocity gradient uy, vx in 1/s, grid step 1 m),
// column 4 is invalid and separates them, so every value is one of the two regions' values or 0.
void TwoRegions(VectorField& f, double uyA, double vxA, double uyB, double vxB) {
    // With a step of 1000 mm, which is 1 m, the gradients passed in are also the differences
    // between neighbouring points.
    FillField(
        f, 7, 3,
        [&](int i, int j) {
            // The entire column is invalid, so its points have no valid neighbours above or below
            // and get 0. A single invalid point between valid ones would be given a central
            // difference across both regions.
            if (i == 4) return PointValue{0, 0, StatusInvalid};
            bool a = i < 4;
            return PointValue{(a ? uyA : uyB) * j, (a ? vxA : vxB) * i};
        },
        1000, 1000);
}

// Takes the limits as text because the log drops the zero before the decimal point: -0.75 appears
// as "-.75".
std::string PaletteLog(const std::string& low, const std::string& high) {
    return "Optimale Werte für Farbpalette automatisch suchen... fertig\r\n"
           "    Minimaler Wert auf " +
           low + " eingestellt\r\n    Maximaler Wert auf " + high + " eingestellt\r\n";
}

TEST(SwirlVorticity, PaletteRangeIsSymmetricAndStartsAtZeroForSwirl) {
    struct Case {
        const char* name;
        bool swirl;
        double uyA, vxA, uyB, vxB;
        double low, high;
        const char* lowText;
        const char* highText;
    };
    // The limit is the largest magnitude found. Vorticity from -3 to 5 therefore gives -5 to 5,
    // and from -0.75 to 0.5 the negative side decides. For swirl the lower end is 0, and in the
    // last case the -7 outweighs the 5, so the upper end is 7.
    const Case cases[] = {
        // vorticity vx - uy: -3 and 5
        {"vorticity -3..5", false, 1, -2, -1, 4, -5, 5, "-5", "5"},
        {"vorticity -.75..0.5", false, 0.25, -0.5, 0, 0.5, -0.75, 0.75, "-.75", ".75"},
        // swirl -uy vx, signed: -3 and 5
        {"swirl -3..5", true, 1, -3, -1, 5, 0, 5, "0", "5"},
        {"swirl -7..5", true, 1, -7, -1, 5, 0, 7, "0", "7"},
    };
    for (const auto& c : cases) {
        test::Fixture fx;
        VectorField& f = fx.program.field;
        TwoRegions(f, c.uyA, c.vxA, c.uyB, c.vxB);
        // No calculation is called beforehand: the search has to compute the scalar chosen by
        // these flags itself.
        f.BackgroundNone = false;
        f.BackgroundSwirl = c.swirl;
        f.BackgroundVorticity = !c.swirl;
        FindOptimalPaletteValues(fx.program);
        EXPECT_EQ(f.PaletteMin, c.low) << c.name;
        EXPECT_EQ(f.PaletteMax, c.high) << c.name;
        EXPECT_EQ(fx.log(), PaletteLog(c.lowText, c.highText)) << c.name;
    }
}

TEST(SwirlVorticity, PaletteWithoutBackgroundKeepsItsRange) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    TwoRegions(f, 1, -2, -1, 4);
    f.BackgroundNone = true;
    // A search in this field would give -5 and 5 for vorticity, so this unsymmetric range shows
    // that nothing was overwritten.
    f.PaletteMin = -1.5;
    f.PaletteMax = 8;
    FindOptimalPaletteValues(fx.program);
    EXPECT_EQ(f.PaletteMin, -1.5);
    EXPECT_EQ(f.PaletteMax, 8);
    EXPECT_EQ(fx.log(), "Optimale Werte für Farbpalette automatisch suchen... "
                        "Kein Hintergrund eingestellt -> fertig\r\n");
}

TEST(SwirlVorticity, PaletteOfAFieldWithoutPointsIsZero) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    f.DimArrays(0, 0);
    f.BackgroundNone = false;
    f.BackgroundVorticity = true;
    FindOptimalPaletteValues(fx.program);
    // Without points there is no largest value; both ends must be a plain 0 and not some start
    // value of the search.
    EXPECT_EQ(f.PaletteMin, 0);
    EXPECT_EQ(f.PaletteMax, 0);
    EXPECT_EQ(fx.log(), PaletteLog("0", "0"));
}

TEST(SwirlVorticity, BackgroundValueIsSizedToTheGridWhenTheFillerDidNot) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    TwoRegions(f, 1, -2, -1, 4);
    f.BackgroundValue.dim(2, 2); // left from an earlier, smaller grid
    CalcVorticity(fx.program);
    // These are ASSERTs because the read below at (7, 3) needs the new size. That point lies
    // outside the old 2 x 2 grid and in the second region, where the vorticity is 4 - (-1) = 5.
    ASSERT_EQ(f.BackgroundValue.columns(), 7);
    ASSERT_EQ(f.BackgroundValue.rows(), 3);
    EXPECT_EQ(f.BackgroundValue(7, 3), 5);
}

// On a measured vortex the swirl carries the vorticity's sign and never exceeds vorticity² / 4
// (the swirl is vorticity² / 4 minus the strain's share); the palette covers every value.
TEST(SwirlVorticity, RealVortexFieldKeepsSwirlWithinVorticity) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/vortex/caseA.krd"));
    // Stops here with the log as the message, since the checks below mean nothing for a field that
    // was not loaded.
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    VectorField& f = fx.program.field;
    CalcVorticity(fx.program);
    // A copy, because the palette search below replaces BackgroundValue with the swirl.
    Grid<double> vorticity = f.BackgroundValue;
    f.BackgroundNone = false;
    f.BackgroundSwirl = true;
    FindOptimalPaletteValues(fx.program);
    int swirling = 0;
    double largest = 0;
    for (int i = 1; i <= f.ColumnCount; ++i) {
        for (int j = 1; j <= f.RowCount; ++j) {
            double s = f.BackgroundValue(i, j), w = vorticity(i, j);
            ASSERT_TRUE(std::isfinite(s) && std::isfinite(w)) << i << "," << j;
            // Points without swirl are left out of the sign check, as they may well have a
            // vorticity, for example in shear.
            if (s != 0) {
                ++swirling;
                EXPECT_EQ(s > 0, w > 0) << i << "," << j;
            }
            // The relative margin covers rounding at large values, the absolute one covers it
            // where the vorticity is close to 0.
            EXPECT_LE(std::fabs(s), w * w / 4 * (1 + 1e-9) + 1e-9) << i << "," << j;
            largest = std::max(largest, std::fabs(s));
        }
    }
    // Without this the sign check could pass without having compared a single point.
    EXPECT_GT(swirling, 0);
    EXPECT_EQ(f.PaletteMin, 0);
    EXPECT_EQ(f.PaletteMax, largest);
}

} // namespace
} // namespace marovane
