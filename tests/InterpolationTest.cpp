/*
 * Checks how InterpolateInvalidVectors fills the gaps of a vector field in place, on small fields
 * drawn as character pictures and on one measured file. A test sets up fx.program.field, copies it
 * where the old numbers are needed, makes the call and compares components, statuses, the valid
 * count or the log. In the pictures '1' is a valid vector, '.' a gap, '-' a masked point and '3' a
 * filled one. Strings are rows, while the accessors take the column first and count from 1.
 */
#include "fields/operations/Interpolation.h"
#include "fields/files/FieldLoader.h"
#include "tests/StatusPicture.h"
#include "tests/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace marovane {
namespace {

using test::Picture;

// The whole log expected when some gap stays open. It still ends in fertig, and the test pairs it
// with RunHadProblems being set while AbortFile stays false.
const char* const Failure = "Interpolation... !!! FEHLER !!!\r\n"
                            "    Interpolation mit den vorhandenen Daten nicht möglich!\r\n"
                            "fertig\r\n";

struct Mean {
    double x = 0, y = 0;
};

// Unweighted mean over (column, row) points, worked out apart from the code under test. The list
// must not be empty, as the sums are divided by its size. Pass the field as it was before the
// call, or fills could enter the mean.
Mean MeanOf(const VectorField& f, const std::vector<std::pair<int, int>>& points) {
    Mean m;
    for (auto [i, j] : points) {
        m.x += f.CompX(i, j);
        m.y += f.CompY(i, j);
    }
    m.x /= static_cast<double>(points.size());
    m.y /= static_cast<double>(points.size());
    return m;
}

// No picture here has a gap, so nothing is averaged: '#' becomes '3' while the numbers and the
// valid count stay. A field of masked points alone still reports success, not the failure text.
TEST(Interpolation, FieldWithoutGapsOnlyTurnsLeftoverMarksIntoInterpolated) {
    struct Case {
        Picture before, after;
    };
    const Case cases[] = {
        {{"111", "121"}, {"111", "121"}},
        {{"1#1", "-14"}, {"131", "-14"}},
        {{"---"}, {"---"}},
    };
    for (const auto& c : cases) {
        test::Fixture fx;
        test::DrawField(fx.program.field, c.before);
        VectorField before = fx.program.field;
        InterpolateInvalidVectors(fx.program);
        EXPECT_EQ(fx.log(), "Interpolation... fertig\r\n");
        EXPECT_EQ(test::StatusPictureOf(fx.program.field), c.after);
        EXPECT_EQ(fx.program.field.CompX, before.CompX);
        EXPECT_EQ(fx.program.field.CompY, before.CompY);
        EXPECT_EQ(fx.program.field.ValidVectorCount, before.ValidVectorCount);
        EXPECT_FALSE(fx.program.run.RunHadProblems);
    }
}

TEST(Interpolation, SingleInnerGapTakesTheMeanOfItsEightNeighbours) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"111", "1.1", "111"});
    InterpolateInvalidVectors(fx.program);
    const VectorField& f = fx.program.field;
    // CompX = i*i + j and CompY = i - j*j over the ring around (2, 2)
    EXPECT_DOUBLE_EQ(f.CompX(2, 2), 54.0 / 8);
    // Over all nine points CompY would sum to 18 - 42 = -24; the centre's share is -2, which
    // leaves -22. Likewise CompX gives 60 - 6 = 54.
    EXPECT_DOUBLE_EQ(f.CompY(2, 2), -22.0 / 8);
    EXPECT_EQ(test::StatusPictureOf(f), (Picture{"111", "131", "111"}));
    EXPECT_EQ(f.ValidVectorCount, 9);
    EXPECT_EQ(fx.log(), "Interpolation... fertig\r\n");
}

TEST(Interpolation, GapRowIsFilledFromTheEdgesInwardsInTwoPasses) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"11111", "1...1", "11111"});
    VectorField original = fx.program.field;
    InterpolateInvalidVectors(fx.program);
    const VectorField& f = fx.program.field;

    // First pass: the outer gaps from their seven valid neighbours each.
    Mean left = MeanOf(original, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}});
    Mean right = MeanOf(original, {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {3, 3}, {4, 3}, {5, 3}});
    EXPECT_DOUBLE_EQ(f.CompX(2, 2), left.x);
    EXPECT_DOUBLE_EQ(f.CompY(2, 2), left.y);
    EXPECT_DOUBLE_EQ(f.CompX(4, 2), right.x);
    EXPECT_DOUBLE_EQ(f.CompY(4, 2), right.y);
    // Second pass: the middle from all eight, the two filled before included.
    double sumX = left.x + right.x, sumY = left.y + right.y;
    // The list's element type is deduced from the first pair, the only one that names it. With
    // CompX = i*i + j as in the single-gap test, left is 43/7 and right 139/7, together 26; these
    // six points add 70, so the middle becomes 96 / 8 = 12. Filled from the six alone it would be
    // about 11.67.
    for (auto [i, j] : {std::pair{2, 1}, {3, 1}, {4, 1}, {2, 3}, {3, 3}, {4, 3}}) {
        sumX += original.CompX(i, j);
        sumY += original.CompY(i, j);
    }
    EXPECT_DOUBLE_EQ(f.CompX(3, 2), sumX / 8);
    EXPECT_DOUBLE_EQ(f.CompY(3, 2), sumY / 8);

    EXPECT_EQ(test::StatusPictureOf(f), (Picture{"11111", "13331", "11111"}));
    EXPECT_EQ(f.ValidVectorCount, 15);
    EXPECT_EQ(fx.log(), "Interpolation... fertig\r\n");
}

TEST(Interpolation, FillsOfOnePassReadOnlyTheVectorsFromBeforeThePass) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"1111", "1..1", "1111"});
    VectorField original = fx.program.field;
    InterpolateInvalidVectors(fx.program);
    // Both gaps have seven valid neighbours; the right one must not see the left one's fill.
    Mean right = MeanOf(original, {{2, 1}, {3, 1}, {4, 1}, {4, 2}, {2, 3}, {3, 3}, {4, 3}});
    // With CompX = i*i + j this is 88 / 7, about 12.57. A sweep that reads its own fills would add
    // the left one, 43 / 7, and get about 11.77 from eight values.
    EXPECT_DOUBLE_EQ(fx.program.field.CompX(3, 2), right.x);
    EXPECT_DOUBLE_EQ(fx.program.field.CompY(3, 2), right.y);
    EXPECT_EQ(test::StatusPictureOf(fx.program.field), (Picture{"1111", "1331", "1111"}));
}

TEST(Interpolation, MaskedPointsNeverFeedAMeanAndAreNeverFilled) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"1.-", "11-"});
    VectorField& f = fx.program.field;
    // Huge values expose a masked point in a mean: the gap at (2, 1) has three valid and two
    // masked neighbours, so letting the masked ones in would lift CompX to about 400000.
    f.CompX(3, 1) = f.CompX(3, 2) = 1e6;
    f.CompY(3, 1) = f.CompY(3, 2) = -1e6;
    VectorField original = f;
    InterpolateInvalidVectors(fx.program);
    Mean valid = MeanOf(original, {{1, 1}, {1, 2}, {2, 2}});
    EXPECT_DOUBLE_EQ(f.CompX(2, 1), valid.x);
    EXPECT_DOUBLE_EQ(f.CompY(2, 1), valid.y);
    EXPECT_EQ(test::StatusPictureOf(f), (Picture{"13-", "11-"}));
    EXPECT_EQ(f.CompX(3, 1), 1e6);
    EXPECT_EQ(f.CompY(3, 2), -1e6);
}

// A gap is out of reach when no chain of fills can lead to it from a valid vector. In the last
// picture (2, 1) starts with four valid neighbours and (3, 1) with two, so the case counts on a
// later pass for the second; the mask in column 4 cuts off the gaps in columns 5 and 6.
TEST(Interpolation, UnreachableGapsAreReportedAndTheReachableOnesStayFilled) {
    struct Case {
        const char* name;
        Picture before, after;
        int filled;
    };
    const Case cases[] = {
        {"gap enclosed by masked points",
         {"1.1---", "111-.-", "111---"},
         {"131---", "111-.-", "111---"},
         1},
        {"field without any valid vector", {"...", "..."}, {"...", "..."}, 0},
        {"second pass, then only the enclosed gap is left",
         {"1..-..", "111-..", "111---"},
         {"133-..", "111-..", "111---"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        test::DrawField(fx.program.field, c.before);
        VectorField original = fx.program.field;
        InterpolateInvalidVectors(fx.program);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(fx.log(), Failure);
        EXPECT_TRUE(fx.program.run.RunHadProblems);
        EXPECT_FALSE(fx.program.run.AbortFile);
        EXPECT_EQ(test::StatusPictureOf(f), c.after);
        EXPECT_EQ(f.ValidVectorCount, original.ValidVectorCount + c.filled);
        // Masked points and gaps left open must keep their old CompX, so a partial result written
        // there would show up.
        for (int i = 1; i <= f.ColumnCount; ++i)
            for (int j = 1; j <= f.RowCount; ++j)
                if (f.VecStatus(i, j) <= 0) {
                    EXPECT_EQ(f.CompX(i, j), original.CompX(i, j));
                }
    }
}

TEST(Interpolation, MeasuredFieldHasEveryGapFilledWithinTheRangeOfItsData) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/cavity/day2a005000.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    VectorField& f = fx.program.field;
    VectorField original = f;
    int gaps = 0;
    double lowX = 1e300, highX = -1e300;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            if (f.VecStatus(i, j) == StatusInvalid) ++gaps;
            // Bounds come from valid vectors only, before the call; numbers stored at masked or
            // invalid points could widen the range and weaken the check.
            if (IsValidStatus(f.VecStatus(i, j))) {
                lowX = std::min(lowX, f.CompX(i, j));
                highX = std::max(highX, f.CompX(i, j));
            }
        }
    // Without a gap in the file the checks below would pass without testing a single fill.
    ASSERT_GT(gaps, 0) << "the measured field should hold some gaps";
    fx.program.log.clear();

    InterpolateInvalidVectors(fx.program);

    EXPECT_EQ(fx.log(), "Interpolation... fertig\r\n");
    EXPECT_EQ(f.ValidVectorCount, original.ValidVectorCount + gaps);
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            // The old status picks the branch, as the new one cannot tell a filled gap from a
            // point that was already interpolated in the file.
            if (original.VecStatus(i, j) == StatusInvalid) {
                EXPECT_EQ(f.VecStatus(i, j), StatusInterpolated);
                // every fill is a mean of data, so it cannot leave the range of the data
                EXPECT_GE(f.CompX(i, j), lowX);
                EXPECT_LE(f.CompX(i, j), highX);
            } else {
                EXPECT_EQ(f.VecStatus(i, j), original.VecStatus(i, j));
                EXPECT_EQ(f.CompX(i, j), original.CompX(i, j));
                EXPECT_EQ(f.CompY(i, j), original.CompY(i, j));
            }
        }
}

} // namespace
} // namespace marovane
