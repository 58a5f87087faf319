// The statistics' per-point sums against plain loops that skip the points whose mask bit is
// clear, bit for bit: NaN, infinities and -0.0 included, in the entries and in the sums.
#include "statistics/Collection.h"
#include "statistics/Dissipation.h"
#include "statistics/EntrySums.h"
#include "statistics/Fluctuations.h"
#include "statistics/StatisticsFrame.h"
#include "tests/CollectionBuilder.h"
#include "tests/TestSupport.h"

#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace marovane {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Mostly ordinary numbers, now and then (with the chance `odd`) one that a sum must not swallow
// or produce by accident.
class Values {
  public:
    // The fixed seed makes the sequence repeatable, so a failure shows up again on the next run.
    Values(unsigned seed, double odd) : random_(seed), odd_(odd) {}
    double next() {
        static constexpr double Special[] = {NaN, Inf, -Inf, -0.0, 0.0, 1e300, -4.9e-324};
        // Seven special values, hence the index from 0 to 6. 1e300 is finite but overflows to
        // infinity when squared, and -4.9e-324 is the negative number closest to zero.
        if (coin(odd_)) return Special[std::uniform_int_distribution<std::size_t>(0, 6)(random_)];
        return std::uniform_real_distribution<double>(-2, 3)(random_);
    }
    bool coin(double p) { return std::bernoulli_distribution(p)(random_); }
    std::vector<double> many(std::size_t count) {
        std::vector<double> values(count);
        for (double& v : values)
            v = next();
        return values;
    }

  private:
    std::mt19937 random_;
    double odd_;
};

// Compares bit patterns because == would fail on two equal NaNs and would accept -0.0 for 0.0.
void ExpectSameBits(const std::vector<double>& got, const std::vector<double>& expected,
                    const char* what) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t b = 0; b < got.size(); ++b)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got[b]), std::bit_cast<std::uint64_t>(expected[b]))
            << what << " point " << b << ": " << got[b] << " instead of " << expected[b];
}

// Holds the sums (x, y, n) and the inputs (u, v and the means) of all kernels together, so that
// they fit one signature and each uses the part it needs.
struct Arrays {
    std::vector<double> x, y, u, v, meanU, meanV;
    std::vector<std::int32_t> n;
};

// Runs each kernel of the program next to a plain loop on identical data. Several entries are
// added onto the same sums, so a NaN or infinity from one entry meets the values of the next.
TEST(EntrySums, AddOnlyWhereTheMaskBitIsSetBitForBit) {
    using Kernel = std::function<void(Arrays&, const ValidMask&, std::size_t)>;
    struct Case {
        const char* name;
        Kernel program, plain;
    };
    const Case cases[] = {
        {"sums and counts",
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             SumEntry(a.x.data(), a.y.data(), a.n.data(), a.u.data(), a.v.data(), m, p);
         },
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             for (std::size_t b = 0; b < p; ++b)
                 if (m.isSet(std::int64_t(b))) {
                     a.x[b] += a.u[b];
                     a.y[b] += a.v[b];
                     ++a.n[b];
                 }
         }},
        {"squares",
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             AddSquares(a.x.data(), a.y.data(), a.u.data(), a.v.data(), m, p);
         },
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             for (std::size_t b = 0; b < p; ++b)
                 if (m.isSet(std::int64_t(b))) {
                     a.x[b] += a.u[b] * a.u[b];
                     a.y[b] += a.v[b] * a.v[b];
                 }
         }},
        {"products",
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             AddProducts(a.y.data(), a.u.data(), a.v.data(), m, p);
         },
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             // The order of the operands is part of the comparison: where two NaNs meet, the
             // result may carry the bits of either one.
             for (std::size_t b = 0; b < p; ++b)
                 if (m.isSet(std::int64_t(b))) a.y[b] += a.v[b] * a.u[b];
         }},
        {"fluctuation moments",
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             AddFluctuationMoments(a.x.data(), a.y.data(), a.u.data(), a.v.data(), a.meanU.data(),
                                   a.meanV.data(), m, p);
         },
         [](Arrays& a, const ValidMask& m, std::size_t p) {
             for (std::size_t b = 0; b < p; ++b)
                 if (m.isSet(std::int64_t(b))) {
                     double du = a.u[b] - a.meanU[b], dv = a.v[b] - a.meanV[b];
                     // The brackets fix the rounding: the two squares are added first and the old
                     // sum last. Another grouping can differ in the last bit and would fail the
                     // comparison.
                     a.x[b] = (dv * dv + du * du) + a.x[b];
                     a.y[b] = du * dv + a.y[b];
                 }
         }},
    };
    // grids of one point, less than a mask byte, whole bytes, and whole bytes plus a rest; the
    // first point is never valid
    const std::pair<int, int> grids[] = {{1, 1}, {7, 1}, {8, 1}, {7, 5}, {8, 8}, {29, 7}};
    for (const Case& c : cases)
        for (auto [columns, rows] : grids) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(columns) + " x " +
                         std::to_string(rows));
            const std::size_t points = std::size_t(columns) * std::size_t(rows);
            // The seed depends only on the number of points, so all kernels see the same numbers
            // on the same grid. For 7 x 5 points it is 35 * 31 + 7 = 1092.
            Values values(unsigned(points) * 31 + 7, 0.15);
            Arrays start{values.many(points), values.many(points), {}, {},
                         values.many(points), values.many(points), {}};
            // Adding 0.0 to -0.0 gives +0.0, so a kernel that adds a zero instead of skipping the
            // point is found out. Point 0 is among these and is never valid, so even the 1 x 1
            // grid tests this.
            for (std::size_t b = 0; b < points; b += 3)
                start.x[b] = start.y[b] = -0.0; // a clear bit leaves it as it is
            // Counts start at 0 to 4 and not all at zero, so a kernel that sets a count instead of
            // raising it fails.
            for (std::size_t b = 0; b < points; ++b)
                start.n.push_back(std::int32_t(b % 5));
            Arrays program = start, plain = start;
            for (int entry = 0; entry < 6; ++entry) {
                ValidMask mask(columns, rows);
                for (int j = 1; j <= rows; ++j)
                    for (int i = 1; i <= columns; ++i)
                        if ((i > 1 || j > 1) && values.coin(0.6)) mask.set(i, j);
                // The plain loops stop at the last point, so a kernel that works through whole
                // mask bytes must ignore this bit as well.
                mask.data()[mask.size() - 1] |= 0x80; // a stray bit behind the last point
                // One draw goes to both sides; two calls of many() would give them different
                // numbers.
                program.u = plain.u = values.many(points);
                program.v = plain.v = values.many(points);
                c.program(program, mask, points);
                c.plain(plain, mask, points);
            }
            // All three are compared for each kernel, so a sum or count that a kernel should leave
            // alone is checked too.
            ExpectSameBits(program.x, plain.x, "x");
            ExpectSameBits(program.y, plain.y, "y");
            EXPECT_EQ(program.n, plain.n);
        }
}

using Computation = std::function<void(Program&, const std::string&, const std::string&)>;

struct Statistic {
    const char* name;
    Computation compute;
};

// The last test takes the mean and the standard deviation from here by the indices 0 and 1, so
// these two must stay in front. The dissipation needs a viscosity as well and is wrapped to fit
// the common signature.
const Statistic AllSix[] = {
    {"average", CalcAverage},
    {"stddev", CalcStdDeviation},
    {"usvs", CalcAvgUsAndVs},
    {"uv", CalcAvgUsTimesVs},
    {"tu", CalcTu},
    {"dissipation", [](Program& p, const std::string& c,
                       const std::string& r) { CalcDissipation(p, c, 15e-6, r); }},
};

// A random collection whose valid points hold the odd values too, rarely enough that most points
// keep a result.
test::CollectionBuilder RandomCollection(int columns, int rows, int entries, unsigned seed) {
    test::CollectionBuilder b(columns, rows);
    b.firstX = -3, b.lastX = 9, b.firstY = 2, b.lastY = 14;
    // With 20 entries a point has about 0.7 * 20 = 14 valid ones, or 28 components, of which 0.02
    // * 28 = 0.56 are odd on average.
    Values values(seed, 0.02);
    for (int k = 0; k < entries; ++k)
        b.add([&](int, int) { return values.next(); }, [&](int, int) { return values.next(); },
              [&](int, int) { return values.coin(0.7); });
    return b;
}

// Works in a fixture of its own, so no state passes from one computation to the next. The field is
// returned by value because the fixture ends with this function.
VectorField Computed(const Statistic& statistic, const test::CollectionBuilder& b) {
    test::Fixture fx;
    std::string path = fx.dir.file("Serie.col");
    test::WriteBytes(path, b.bytes());
    statistic.compute(fx.program, path, fx.dir.file("r.krd"));
    EXPECT_TRUE(fx.ui.boxes.empty()) << statistic.name;
    return fx.program.field;
}

void ExpectSameResult(const VectorField& got, const VectorField& expected) {
    ASSERT_EQ(got.VecStatus.count(), expected.VecStatus.count());
    auto bits = [](const Grid<double>& g) {
        return std::vector<double>(g.data(), g.data() + g.count());
    };
    // The components need the comparison by bits; the status values are integers, for which == is
    // enough.
    ExpectSameBits(bits(got.CompX), bits(expected.CompX), "x");
    ExpectSameBits(bits(got.CompY), bits(expected.CompY), "y");
    EXPECT_EQ(got.VecStatus, expected.VecStatus);
}

// Computes each statistic from two collections that differ only where the mask bit is clear: one
// has random and odd values there, the other 0.5. A statistic that let such a component into its
// result would give different bits.
TEST(Statistics, ComponentsAtPointsWithoutTheirMaskBitNeverMatter) {
    const test::CollectionBuilder odd = RandomCollection(9, 7, 12, 4711);
    test::CollectionBuilder plain = odd;
    for (test::CollectedField& entry : plain.entries)
        for (std::size_t b = 0; b < entry.valid.size(); ++b)
            if (!entry.valid[b]) entry.u[b] = entry.v[b] = 0.5;
    for (const Statistic& statistic : AllSix) {
        SCOPED_TRACE(statistic.name);
        ExpectSameResult(Computed(statistic, odd), Computed(statistic, plain));
    }
}

// The mean and the standard deviation as the plain sums over the valid entries in file order.
TEST(Statistics, MeanAndDeviationAreTheSumsInFileOrder) {
    const test::CollectionBuilder b = RandomCollection(13, 11, 20, 815);
    const std::size_t points = b.entries[0].u.size();
    VectorField mean, deviation;
    for (VectorField* f : {&mean, &deviation}) {
        f->CompX.dim(13, 11);
        f->CompY.dim(13, 11);
        f->VecStatus.dim(13, 11);
    }
    // A point counts only if it has enough entries and both components are finite. Otherwise both
    // become 0, so x = NaN with y = 1 gives (0, 0) and an invalid status.
    auto settle = [](VectorField& f, std::size_t p, double x, double y, bool valid) {
        valid = valid && std::isfinite(x) && std::isfinite(y);
        f.CompX.data()[p] = valid ? x : 0;
        f.CompY.data()[p] = valid ? y : 0;
        f.VecStatus.data()[p] = valid ? StatusValid : StatusInvalid;
    };
    for (std::size_t p = 0; p < points; ++p) {
        double sums[2] = {0, 0}, squares[2] = {0, 0};
        int n = 0;
        for (const test::CollectedField& entry : b.entries)
            if (entry.valid[p]) {
                sums[0] += entry.u[p];
                sums[1] += entry.v[p];
                ++n;
            }
        // Without a valid entry this divides 0.0 by 0 and gives NaN, which settle drops because n
        // >= 1 is false.
        settle(mean, p, sums[0] / n, sums[1] / n, n >= 1);
        // The deviation starts from minus the squared sum over n and then adds the squares in file
        // order; starting from 0 could round differently. For the values 1, 2 and 3 it starts at
        // -36 / 3 = -12, adds 14 to reach 2, and sigma gives sqrt(2 / 2) = 1.
        for (int c = 0; c < 2; ++c)
            squares[c] = -(sums[c] * sums[c]) / n;
        for (const test::CollectedField& entry : b.entries)
            if (entry.valid[p]) {
                squares[0] += entry.u[p] * entry.u[p];
                squares[1] += entry.v[p] * entry.v[p];
            }
        auto sigma = [n](double s) {
            double variance = s / (n - 1);
            // Rounding can push the variance of nearly equal values just below 0, and sqrt would
            // then give NaN. A NaN variance is not below 0, so it passes through and settle marks
            // the point invalid.
            return std::sqrt(variance < 0 ? 0 : variance);
        };
        settle(deviation, p, sigma(squares[0]), sigma(squares[1]), n >= 2);
    }
    // If nearly all points were invalid, the comparison would hold zeros against zeros. The
    // deviation is the stricter field to count, since it needs two entries and its squares can
    // overflow.
    int valid = 0;
    for (std::size_t p = 0; p < points; ++p)
        valid += deviation.VecStatus.data()[p];
    EXPECT_GT(valid, int(points) / 2); // most points have a result to compare
    ExpectSameResult(Computed(AllSix[0], b), mean);
    ExpectSameResult(Computed(AllSix[1], b), deviation);
}

} // namespace
} // namespace marovane
