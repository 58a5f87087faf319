/*
 * Checks the filter commands on small generated fields and on one real field. A test builds a
 * fresh fixture, fills or loads its field, runs a command through a plain function pointer and
 * compares components, statuses and ValidVectorCount with values worked out by hand. Together the
 * tests fix one set of rules: points with a positive status take part, negative ones keep status
 * and components, and a vector that a filter writes ends as StatusFiltered and is counted. The
 * binomial tests cover the coefficients whose products give Gauss weights such as 36 of 256.
 */
#include "fields/operations/Filters.h"
#include "fields/RunError.h"
#include "fields/files/FieldLoader.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

using test::FillField;
using test::PointValue;

TEST(Binomial, PascalRowsAndCoefficients) {
    EXPECT_EQ(PascalRow(0), (std::vector<double>{1}));
    EXPECT_EQ(PascalRow(1), (std::vector<double>{1, 1}));
    EXPECT_EQ(PascalRow(4), (std::vector<double>{1, 4, 6, 4, 1}));
    struct Case {
        int n, k;
        double value;
    };
    // {2, 0} and {2, 2} are the two ends of a row, and {0, 0} is a row where both ends meet. {10,
    // 3} is 10 * 9 * 8 / 6 = 120, well beyond rows 2 and 4, which the 3x3 and 5x5 kernels are made
    // of.
    const Case cases[] = {{4, 2, 6}, {2, 1, 2}, {2, 0, 1}, {2, 2, 1}, {0, 0, 1}, {10, 3, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(BinomialCoefficient(c.n, c.k), c.value) << c.n << c.k;
}

TEST(Binomial, InvalidArgumentsRaiseRunErrors) {
    try {
        BinomialCoefficient(2, 3);
        // Reached only if nothing was thrown. Without it a missing error would pass unnoticed,
        // because the checks in the catch block would simply not run.
        ADD_FAILURE() << "no error for k > n";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), -2147221503);
        EXPECT_EQ(e.description(), "Ungültiger Binomial-Koeffizient!");
        EXPECT_EQ(e.source(), "Kalmorind");
    }
    // Outside the row: subscript out of range rather than a wild read or endless recursion.
    for (auto call : {+[] { BinomialCoefficient(3, -1); }, +[] { PascalRow(-1); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            // Number 9 is the error whose text reads "Index außerhalb des gültigen Bereichs" in
            // the logs, and not the binomial error of the k > n case.
            EXPECT_EQ(e.number(), 9);
        }
    }
}

TEST(Filters, EachCommandLogsItsTitleAndFertig) {
    struct Case {
        void (*command)(Program&);
        const char* title;
    };
    const Case cases[] = {
        {GaussFilter3x3, "3x3 Gauss-Filter... "},
        {GaussFilter5x5, "5x5 Gauss-Filter... "},
        {RectangleFilter3x3, "3x3 Rechteck-Filter... "},
        {RectangleFilter5x5, "5x5 Rechteck-Filter... "},
        {MakeVelocityProfile, "Filter: Geschwindigkeitsprofil erzeugen... "},
    };
    for (const auto& c : cases) {
        // A new fixture for each command keeps the log down to that command's own text, so the
        // whole log can be compared.
        test::Fixture fx;
        FillField(fx.program.field, 4, 3, [](int i, int j) {
            return PointValue{1.0 * i, 1.0 * j};
        });
        c.command(fx.program);
        EXPECT_EQ(fx.log(), std::string(c.title) + "fertig\r\n");
    }
}

// One valid vector among invalid points: the 3x3 box spreads it to its neighbours.
TEST(Filters, BoxFilterSpreadsASingleVectorIntoItsGaps) {
    struct Case {
        int i, j;
        int filled;
    };
    // The counts are the points of the 3x3 window that lie inside the 5 x 5 field. At (1, 1) these
    // are 2 x 2 = 4, at (1, 3) columns 1 to 2 by rows 2 to 4 make 6, and at (5, 2) columns 4 to 5
    // by rows 1 to 3 make 6.
    const Case cases[] = {{3, 3, 9}, {1, 1, 4}, {1, 3, 6}, {5, 2, 6}};
    for (const auto& c : cases) {
        test::Fixture fx;
        VectorField& f = fx.program.field;
        FillField(f, 5, 5, [&](int i, int j) {
            if (i == c.i && j == c.j) return PointValue{2, -1, StatusValid};
            // The invalid points hold 7 and not 0, so that one of them slipping into a mean would
            // move it away from exactly 2 and -1.
            return PointValue{7, 7, StatusInvalid};
        });
        RectangleFilter3x3(fx.program);
        EXPECT_EQ(f.ValidVectorCount, c.filled);
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= 5; ++j) {
                bool near = std::abs(i - c.i) <= 1 && std::abs(j - c.j) <= 1;
                EXPECT_EQ(f.VecStatus(i, j), near ? StatusFiltered : StatusInvalid) << i << j;
                EXPECT_EQ(f.CompX(i, j), near ? 2 : 7) << i << j;
                EXPECT_EQ(f.CompY(i, j), near ? -1 : 7) << i << j;
            }
        }
    }
}

// One vector (256, 0) at the centre of an otherwise zero field shows each kernel's weight at the
// offset to the centre, divided by the weights of the points under the kernel.
TEST(Filters, KernelWeightsDividedByTheWeightsUnderTheKernel) {
    struct Case {
        void (*command)(Program&);
        int i, j;
        double x;
    };
    // The divisors shrink at the border. For the 5x5 Gauss, (1, 1) keeps 6 + 4 + 1 = 11 of 16 on
    // both axes, so it divides by 121 and the centre, two steps away each way, weighs 1. At (3, 1)
    // it is 6 * 1 over 16 * 11 = 176, and at (2, 3) it is 4 * 6 over 15 * 16 = 240. The box weighs
    // points equally, so (1, 2) divides by 3 * 4 = 12.
    const Case cases[] = {
        {GaussFilter3x3, 3, 3, 256.0 * 4 / 16},   {GaussFilter3x3, 2, 3, 256.0 * 2 / 16},
        {GaussFilter3x3, 2, 2, 256.0 / 16},       {GaussFilter5x5, 3, 3, 256.0 * 36 / 256},
        {GaussFilter5x5, 1, 1, 256.0 / 121},      {GaussFilter5x5, 3, 1, 256.0 * 6 / 176},
        {GaussFilter5x5, 2, 3, 256.0 * 24 / 240}, {RectangleFilter3x3, 3, 3, 256.0 / 9},
        {RectangleFilter5x5, 3, 3, 256.0 / 25},   {RectangleFilter5x5, 1, 1, 256.0 / 9},
        {RectangleFilter5x5, 1, 2, 256.0 / 12},
    };
    for (const auto& c : cases) {
        test::Fixture fx;
        FillField(fx.program.field, 5, 5, [](int i, int j) {
            return PointValue{i == 3 && j == 3 ? 256.0 : 0.0, 0};
        });
        c.command(fx.program);
        // Quotients such as 256 / 121 have no exact binary form, so the comparison allows a few
        // units in the last place.
        EXPECT_DOUBLE_EQ(fx.program.field.CompX(c.i, c.j), c.x) << c.i << "," << c.j;
    }
}

TEST(Filters, GaussCornerUsesWeights4221OverNine) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    // 10 * i + j spells out the point, so 21 below is column 2, row 1, and the expected sums read
    // as a list of the points used.
    FillField(f, 3, 3, [](int i, int j) { return PointValue{10.0 * i + j, -1.0 * i * j}; });
    GaussFilter3x3(fx.program);
    // The corner itself weighs 4, its two direct neighbours 2 and the diagonal one 1: (44 + 42 +
    // 24 + 22) / 9 = 132 / 9.
    EXPECT_DOUBLE_EQ(f.CompX(1, 1), (4 * 11 + 2 * 21 + 2 * 12 + 22) / 9.0);
    EXPECT_DOUBLE_EQ(f.CompY(1, 1), (4 * -1 + 2 * -2 + 2 * -2 + -4) / 9.0);
    // The opposite corner shows that the kernel is also cut at the upper ends of both axes.
    EXPECT_DOUBLE_EQ(f.CompX(3, 3), (4 * 33 + 2 * 23 + 2 * 32 + 22) / 9.0);
}

TEST(Filters, MaskedPointsStayAndNeverContribute) {
    for (auto command : {GaussFilter3x3, RectangleFilter5x5, MakeVelocityProfile}) {
        test::Fixture fx;
        VectorField& f = fx.program.field;
        FillField(f, 3, 3, [](int i, int j) {
            // 1000 lies far from the 1 and 2 around it, so even a small share of the masked point
            // would show. The even surroundings give the same expected result for all three
            // commands, whatever their weights.
            if (i == 2 && j == 2) return PointValue{1000, 1000, -3};
            return PointValue{1, 2, StatusValid};
        });
        command(fx.program);
        EXPECT_EQ(f.VecStatus(2, 2), -3);
        EXPECT_EQ(f.CompX(2, 2), 1000);
        EXPECT_EQ(f.CompY(2, 2), 1000);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                if (i != 2 || j != 2) {
                    EXPECT_DOUBLE_EQ(f.CompX(i, j), 1) << i << j;
                    EXPECT_DOUBLE_EQ(f.CompY(i, j), 2) << i << j;
                }
        EXPECT_EQ(f.ValidVectorCount, 8);
    }
}

TEST(Filters, EveryVectorAfterAFilterHasStatusTwo) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    // Different positive statuses, laid out column by column: (2, 1) takes entry 2, which is 2,
    // and (3, 2) takes entry 5, which is 5.
    const std::int32_t statuses[] = {1, 3, 2, 7, 127, 5};
    FillField(f, 3, 2, [&](int i, int j) {
        return PointValue{1.0 * i, 1.0 * j, statuses[(i - 1) * 2 + (j - 1)]};
    });
    GaussFilter5x5(fx.program);
    // A picture has one string for each row and one character for each column, so 3 x 2 points
    // give two strings of three.
    EXPECT_EQ(test::StatusPicture(f), (std::vector<std::string>{"222", "222"}));
    EXPECT_EQ(f.ValidVectorCount, 6);
}

TEST(Filters, VelocityProfileGivesEachRowTheMeanOfItsValidVectors) {
    test::Fixture fx;
    VectorField& f = fx.program.field;
    // Row 1 is all valid, row 2 mixes two valid points with an invalid one and a masked one, and
    // row 3 has nothing to take a mean of, so it must stay as it is.
    const std::vector<std::string> statuses = {"1111", "1.-1", "...."};
    FillField(f, 4, 3, [&](int i, int j) {
        return PointValue{1.0 * i * j, -2.0 * i, test::PictureStatus(statuses, i, j)};
    });
    MakeVelocityProfile(fx.program);
    EXPECT_EQ(test::StatusPicture(f), (std::vector<std::string>{"2222", "22-2", "...."}));
    EXPECT_EQ(f.ValidVectorCount, 7);
    // X is i * j and Y is -2 * i, so row 1 gives (1 + 2 + 3 + 4) / 4 = 2.5 and -20 / 4 = -5.
    for (int i : {1, 2, 3, 4}) {
        EXPECT_DOUBLE_EQ(f.CompX(i, 1), 2.5);
        EXPECT_DOUBLE_EQ(f.CompY(i, 1), -5);
    }
    // Only columns 1 and 4 of row 2 are valid and enter the mean. Column 2 was invalid and
    // receives it, while column 3 is masked and left out.
    for (int i : {1, 2, 4}) {
        EXPECT_DOUBLE_EQ(f.CompX(i, 2), (2 + 8) / 2.0);
        EXPECT_DOUBLE_EQ(f.CompY(i, 2), (-2 - 8) / 2.0);
    }
    EXPECT_EQ(f.CompX(3, 2), 6); // masked, untouched
}

TEST(Filters, ValidVectorCountStaysInStepOnARealField) {
    for (auto command : {GaussFilter3x3, RectangleFilter5x5, MakeVelocityProfile}) {
        test::Fixture fx;
        LoadVectorField(fx.program, test::RealField("krd/vortex/caseA.krd"));
        // A failed load ends the test here and prints the log, since the comparisons below mean
        // nothing without a field.
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        VectorField& f = fx.program.field;
        // Copies, because the command changes the field in place.
        Grid<std::int32_t> before = f.VecStatus;
        Grid<double> beforeX = f.CompX;
        // The count is set from the statuses first, so the check after the command depends on how
        // the command changes it and not on what the loader stored.
        f.ValidVectorCount = test::CountValidStatuses(f);
        command(fx.program);
        EXPECT_EQ(f.ValidVectorCount, test::CountValidStatuses(f));
        for (int i = 1; i <= f.ColumnCount; ++i) {
            for (int j = 1; j <= f.RowCount; ++j) {
                // Points that had status 0 are not checked one by one, as whether they are filled
                // depends on the valid vectors within reach. The count above covers them.
                if (before(i, j) < 0) {
                    EXPECT_EQ(f.VecStatus(i, j), before(i, j));
                    EXPECT_EQ(f.CompX(i, j), beforeX(i, j));
                } else if (before(i, j) > 0) {
                    EXPECT_EQ(f.VecStatus(i, j), StatusFiltered);
                }
            }
        }
    }
}

} // namespace
} // namespace marovane
