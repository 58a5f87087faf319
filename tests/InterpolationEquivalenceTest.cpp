// The interpolation against the straightforward pass-by-pass one: every component bit, every
// status, ValidVectorCount, the log and the run flags must come out the same.
#include "fields/files/FieldLoader.h"
#include "fields/operations/Interpolation.h"
#include "tests/InterpolationReference.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace marovane {
namespace {

// The first point where the two fields differ, described; empty when they agree bit for bit.
std::string FirstDifference(const VectorField& expected, const VectorField& actual) {
    // Comes first because the loops below index both fields by the size of the expected one.
    if (expected.ColumnCount != actual.ColumnCount || expected.RowCount != actual.RowCount)
        return "grid size";
    for (int j = 1; j <= expected.RowCount; ++j)
        for (int i = 1; i <= expected.ColumnCount; ++i) {
            std::ostringstream at;
            at << "(" << i << ", " << j << "): ";
            if (expected.VecStatus(i, j) != actual.VecStatus(i, j))
                return "status " + at.str() + std::to_string(expected.VecStatus(i, j)) + " vs " +
                       std::to_string(actual.VecStatus(i, j));
            // Compared as bits because == takes 0.0 and -0.0 for equal, and a NaN for unequal to
            // itself.
            auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
            if (bits(expected.CompX(i, j)) != bits(actual.CompX(i, j)) ||
                bits(expected.CompY(i, j)) != bits(actual.CompY(i, j))) {
                // 17 significant digits tell any two different doubles apart; the default of 6
                // could print the same text for both.
                at.precision(17);
                at << expected.CompX(i, j) << ", " << expected.CompY(i, j) << " vs "
                   << actual.CompX(i, j) << ", " << actual.CompY(i, j);
                return "components " + at.str();
            }
        }
    return "";
}

// Runs both interpolations on copies of the field and compares everything they touch. True when
// the run reported a problem.
bool ExpectSameAsReference(const VectorField& field) {
    // Each side has its own program, so logs, flags and counts do not mix, and the caller's field
    // stays untouched for another run.
    test::Fixture expected, actual;
    expected.program.field = field;
    actual.program.field = field;
    test::ReferenceInterpolateInvalidVectors(expected.program);
    InterpolateInvalidVectors(actual.program);
    EXPECT_EQ(FirstDifference(expected.program.field, actual.program.field), "");
    EXPECT_EQ(actual.program.field.ValidVectorCount, expected.program.field.ValidVectorCount);
    EXPECT_EQ(actual.log(), expected.log());
    EXPECT_EQ(actual.program.run.RunHadProblems, expected.program.run.RunHadProblems);
    EXPECT_FALSE(actual.program.run.AbortFile);
    // Handed back so a caller can insist on success or failure: the two sides would also agree if
    // both took the wrong path.
    return actual.program.run.RunHadProblems;
}

// How a random field is drawn: the share of invalid, masked and fill-marked points; the rest
// holds valid vectors of assorted statuses.
struct Mix {
    // Fractions of 1 that RandomField stacks up: with {0.5, 0.1, 0.05} a draw below 0.5 gives an
    // invalid point, below 0.6 a masked one, below 0.65 a mark, and the rest is valid.
    double invalid, masked, marked;
};

// Components that make the order of the sums show: mixed magnitudes, signed zeros, repeats.
double RandomComponent(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> plain(-10, 10);
    // Half the draws are plain. Beside 1e16 a small value survives or not depending on the order:
    // (1e16 + 0.1) - 1e16 is 0, but (1e16 - 1e16) + 0.1 is 0.1. A -0.0 shows where a sum starts:
    // 0.0 + -0.0 is 0.0, while a sum begun with the neighbour itself would stay -0.0.
    switch (kind(random)) {
    case 0:
        return 0.0;
    case 1:
        return -0.0;
    case 2:
        return 1e16 * plain(random);
    case 3:
        return 1e-300 * plain(random);
    case 4:
        return 0.1;
    default:
        return plain(random);
    }
}

VectorField RandomField(int columns, int rows, unsigned seed, Mix mix) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> share(0, 1);
    // Repeats are weights: 1 comes up in three of seven draws, -1 in two of three. The ranges of
    // the two pick distributions must follow the lengths of these arrays.
    const std::int32_t validStatuses[] = {1, 1, 1, 2, 3, 4, 7};
    const std::int32_t maskedStatuses[] = {-1, -1, -5};
    std::uniform_int_distribution<int> validPick(0, 6), maskedPick(0, 2);
    VectorField f;
    test::FillField(f, columns, rows, [&](int, int) {
        // Braces evaluate from left to right, so x is drawn before y. Both are drawn whatever the
        // status, so invalid and masked points hold numbers too, and reading one by mistake would
        // show in a sum.
        test::PointValue p{RandomComponent(random), RandomComponent(random)};
        double s = share(random);
        if (s < mix.invalid)
            p.status = StatusInvalid;
        else if (s < mix.invalid + mix.masked)
            p.status = maskedStatuses[maskedPick(random)];
        else if (s < mix.invalid + mix.masked + mix.marked)
            p.status = StatusFillMark;
        else
            p.status = validStatuses[validPick(random)];
        return p;
    });
    return f;
}

TEST(InterpolationEquivalence, RandomFieldsOfEveryShapeMatchBitForBit) {
    struct Shape {
        int columns, rows;
    };
    const Shape shapes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 7}, {13, 17}, {40, 40}, {64, 23}};
    const Mix mixes[] = {
        {0.2, 0.0, 0.02}, // scattered dropouts, a few leftover marks
        {0.5, 0.1, 0.05}, // half the field gone
        {0.9, 0.05, 0.0}, // sparse data: many passes
        {0.97, 0.0, 0.0}, // a handful of vectors
        {0.6, 0.4, 0.0},  // no data at all, only gaps and masks
        {0.4, 0.4, 0.0},  // masks cut off whole gaps
        {1.0, 0.0, 0.0},  // nothing valid
    };
    for (const Shape& shape : shapes)
        for (std::size_t m = 0; m < std::size(mixes); ++m)
            for (unsigned seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(::testing::Message() << shape.columns << " x " << shape.rows
                                                  << ", mix " << m << ", seed " << seed);
                // Whether the gaps can be closed depends on the draw, so the returned flag is
                // ignored and only the agreement counts, over 8 * 7 * 8 = 448 fields.
                ExpectSameAsReference(RandomField(shape.columns, shape.rows, seed, mixes[m]));
            }
}

// Status at (i, j) of a field drawn from rules over the grid indices.
using StatusRule = std::function<std::int32_t(int i, int j)>;

// Only the status follows the rule; the components are random, so a wrong neighbour or order still
// shows.
VectorField RuledField(int columns, int rows, unsigned seed, const StatusRule& status) {
    std::mt19937 random(seed);
    VectorField f;
    test::FillField(f, columns, rows, [&](int i, int j) {
        return test::PointValue{RandomComponent(random), RandomComponent(random), status(i, j)};
    });
    return f;
}

// The rim belongs to the disc: radius 1 holds the centre and its four direct neighbours, but not
// the diagonal ones, as 1 + 1 > 1.
bool InDisc(int i, int j, int ci, int cj, int radius) {
    return (i - ci) * (i - ci) + (j - cj) * (j - cj) <= radius * radius;
}

TEST(InterpolationEquivalence, HolesSparseFieldsAndEnclosedGapsMatchBitForBit) {
    struct Case {
        const char* name;
        int columns, rows;
        StatusRule status;
        bool fails;
    };
    // Drawn once into a table, so a point's status does not depend on the order in which the rule
    // is called. One value out of 0 to 4 means a dropout, hence 20 %.
    std::mt19937 dropouts(99);
    std::vector<std::int32_t> dropped(120 * 90);
    for (auto& s : dropped)
        s = std::uniform_int_distribution<int>(0, 4)(dropouts) == 0 ? StatusInvalid : StatusValid;
    auto randomDropout = [&](int i, int j) {
        // Row after row: (1, 1) is element 0 and (120, 90) is 119 + 89 * 120 = 10799, the last
        // one. A case using this rule must have 120 columns and at most 90 rows.
        return dropped[static_cast<std::size_t>((i - 1) + (j - 1) * 120)];
    };
    const Case cases[] = {
        {"empty grid", 0, 0, [](int, int) -> std::int32_t { return StatusValid; }, false},
        {"round hole in 20 % dropouts", 120, 90,
         [&](int i, int j) -> std::int32_t {
             return InDisc(i, j, 60, 45, 30) ? StatusInvalid : randomDropout(i, j);
         },
         false},
        {"one vector in the middle", 61, 61,
         [](int i, int j) -> std::int32_t {
             return i == 31 && j == 31 ? StatusValid : StatusInvalid;
         },
         false},
        {"one vector in a corner", 50, 30,
         [](int i, int j) -> std::int32_t {
             return i == 50 && j == 1 ? StatusFiltered : StatusInvalid;
         },
         false},
        {"one leftover mark as the only vector", 20, 20,
         [](int i, int j) -> std::int32_t {
             // The mark serves as data: the first pass turns it into an interpolated vector before
             // anything is averaged, so the grid fills.
             return i == 3 && j == 17 ? StatusFillMark : StatusInvalid;
         },
         false},
        {"one row, data at one end", 200, 1,
         [](int i, int) -> std::int32_t { return i == 1 ? StatusValid : StatusInvalid; }, false},
        {"one column, data at both ends", 1, 150,
         [](int, int j) -> std::int32_t {
             return j == 1 || j == 150 ? StatusValid : StatusInvalid;
         },
         false},
        {"band across the field", 70, 40,
         [](int, int j) -> std::int32_t {
             return j >= 10 && j <= 30 ? StatusInvalid : StatusValid;
         },
         false},
        {"masked wall with one door", 40, 40,
         [](int i, int j) -> std::int32_t {
             // The right side gets its first value through (20, 33), the one point of the wall
             // that is not masked.
             if (i == 20) return j == 33 ? StatusInvalid : StatusMasked;
             return i < 20 && j < 5 ? StatusValid : StatusInvalid;
         },
         false},
        {"gap enclosed by a masked ring, dropouts around", 120, 90,
         [&](int i, int j) -> std::int32_t {
             // The order matters, as the smaller discs lie inside the larger ones. The ring from
             // radius 10 to 12 is wider than a diagonal step of about 1.41, so no point inside
             // ever gets a valid neighbour: the outer gap fills, then the run fails.
             if (InDisc(i, j, 60, 45, 10)) return StatusInvalid;
             if (InDisc(i, j, 60, 45, 12)) return StatusMasked;
             return InDisc(i, j, 60, 45, 30) ? StatusInvalid : randomDropout(i, j);
         },
         true},
        {"masked wall, data on one side only", 30, 20,
         [](int i, int j) -> std::int32_t {
             // Left of the wall the gap fills completely; after that the largest neighbour count
             // is 0 and the run fails.
             if (i == 10) return StatusMasked;
             return i < 10 && j == 1 ? StatusValid : StatusInvalid;
         },
         true},
        {"everything invalid", 30, 20, [](int, int) -> std::int32_t { return StatusInvalid; },
         true},
        {"everything masked", 30, 20, [](int, int) -> std::int32_t { return StatusMasked; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // the failing cases must really take the failure path
        EXPECT_EQ(ExpectSameAsReference(RuledField(c.columns, c.rows, 5, c.status)), c.fails);
    }
}

// Measured fields as loaded, and again with seeded dropouts and a hole cut into them.
TEST(InterpolationEquivalence, MeasuredFieldsMatchBitForBit) {
    const char* const files[] = {
        "krd/cavity/day2a005000.krd", "krd/cavity/day2a005001.krd", "krd/cavity/day2a005002.krd",
        "krd/cavity/day2a005003.krd", "krd/cavity/day2a005004.krd", "krd/cavity/day2a005005.krd",
        "krd/soapfilm/Run000001.krd", "krd/soapfilm/Run000002.krd", "krd/soapfilm/Run000003.krd",
        "krd/soapfilm/Run000004.krd", "krd/soapfilm/Run000005.krd", "krd/vortex/caseA.krd",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        test::Fixture fx;
        LoadVectorField(fx.program, test::RealField(file));
        ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
        VectorField field = fx.program.field;
        ExpectSameAsReference(field);

        // Seeded again for each file, so its dropouts do not depend on the files before it.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> drop(0, 2);
        // The hole scales with the grid: 60 columns give centre column 20 and radius 10. The lower
        // limit of 1 keeps a real hole in narrow grids.
        const int ci = field.ColumnCount / 3, cj = field.RowCount / 2;
        const int radius = std::max(1, field.ColumnCount / 6);
        for (int i = 1; i <= field.ColumnCount; ++i)
            for (int j = 1; j <= field.RowCount; ++j) {
                std::int32_t& status = field.VecStatus(i, j);
                // Points without a positive status stay as they are, so the count below drops only
                // for vectors really removed.
                if (status <= 0) continue;
                // The draw stands first so that each vector uses up one, inside the hole or not;
                // the dropouts elsewhere then do not depend on the hole.
                if (drop(random) == 0 || InDisc(i, j, ci, cj, radius)) {
                    status = StatusInvalid;
                    --field.ValidVectorCount;
                }
            }
        ExpectSameAsReference(field);
    }
}

} // namespace
} // namespace marovane
