/*
 * Checks CalcDissipation against results that can be worked out by hand and against a direct
 * recomputation. Each test fills a CollectionBuilder with small vector fields, writes it to a
 * collection file in the fixture's directory through Dissipate, and then reads the outcome from
 * the fixture's program: the field with one value and one status per point, its comment and the
 * buffer. Linear supplies the fields with known gradients; the last test uses random values and
 * gaps and repeats the computation step by step.
 */
#include "statistics/Dissipation.h"
#include "tests/CollectionBuilder.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace marovane {
namespace {

using test::CollectionBuilder;

constexpr double Viscosity = 1e-6;

// Two entries on a grid of 1 mm spacing whose fluctuations are +-(0.001 i, 0.002 j) m/s about a
// mean of 0: du'/dx = 1/s, du'/dy = 0, dv'/dy = 2/s, so every point that takes part gets
// epsilon = 15 nu (0 + 1 + 2 * 1) = 45 nu, with central or one-sided differences alike.
// `pictures` give each entry's valid points ('1'), row 1 first.
CollectionBuilder Linear(const std::vector<std::vector<std::string>>& pictures) {
    int nx = int(pictures[0][0].size()), ny = int(pictures[0].size());
    CollectionBuilder b(nx, ny);
    b.lastX = nx - 1;
    b.lastY = ny - 1;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        // Entries must come in pairs for the mean to be 0: with +0.001 i in entry 0 and -0.001 i
        // in entry 1, each value is its own fluctuation.
        double sign = k % 2 == 0 ? 1 : -1;
        b.add([&](int i, int) { return sign * 0.001 * i; },
              [&](int, int j) { return sign * 0.002 * j; },
              [&](int i, int j) {
                  // Points count from 1 and the strings from 0, so point (3, 1) is the third
                  // character of the first string.
                  return pictures[k][std::size_t(j - 1)][std::size_t(i - 1)] == '1';
              });
    }
    return b;
}

// Returns the path of the collection because the result's comment must end with exactly that text.
std::string Dissipate(test::Fixture& fx, const CollectionBuilder& b) {
    std::string path = fx.dir.file("Serie.col");
    test::WriteBytes(path, b.bytes());
    CalcDissipation(fx.program, path, Viscosity, fx.dir.file("SerieDISS.krd"));
    return path;
}

TEST(Dissipation, GradientsOfTheFluctuationsOnAKnownField) {
    const std::vector<std::string> full = {"111", "111", "111"};
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> entries;
        double cornerValue; // u of point (1, 1) in the first entry
        std::vector<std::string> result;
    };
    // In the second case the centre (2, 2) has no value of its own but four valid neighbours:
    // (0.003 - 0.001) / 0.002 m = 1/s in x. Point (2, 1) finds only the invalid centre in y and
    // drops out. In the third case the corners have no valid x neighbour and the centre no valid y
    // neighbour, which leaves (1, 2) and (3, 2).
    const Case cases[] = {
        {"all valid", {full, full}, 0.001, full},
        // the centre takes part through its neighbours; the edge middles lose their only y
        // neighbour
        {"invalid centre between valid neighbours",
         {{"111", "1.1", "111"}, {"111", "1.1", "111"}},
         0.001,
         {"1.1", ".1.", "1.1"}},
        {"no neighbour on one axis",
         {{"1.1", "111", "1.1"}, {"1.1", "111", "1.1"}},
         0.001,
         {"...", "1.1", "..."}},
        // valid in one entry only: no mean, so its raw 100 m/s must not enter any gradient
        {"point of a single entry", {full, {".11", "111", "111"}}, 100, {".11", "111", "111"}},
        {"one row", {{"111"}, {"111"}}, 0.001, {"..."}},
        {"one column", {{"1", "1", "1"}, {"1", "1", "1"}}, 0.001, {".", ".", "."}},
    };
    for (const Case& c : cases) {
        test::Fixture fx;
        CollectionBuilder b = Linear(c.entries);
        // For cases with 0.001 this writes the value Linear has already put there; only the
        // single-entry case really changes the data.
        b.entries[0].u[0] = c.cornerValue;
        Dissipate(fx, b);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(test::StatusPicture(f), c.result) << c.name;
        int valid = 0;
        for (int i = 1; i <= f.ColumnCount; ++i)
            for (int j = 1; j <= f.RowCount; ++j) {
                bool hasValue = f.VecStatus(i, j) == StatusValid;
                valid += hasValue;
                // Points without a result must hold 0, not a leftover. The tolerance is tiny
                // beside the expected 4.5e-5.
                EXPECT_NEAR(f.CompX(i, j), hasValue ? 45 * Viscosity : 0, 1e-15)
                    << c.name << i << j;
                EXPECT_EQ(f.CompY(i, j), 0) << c.name;
            }
        EXPECT_EQ(f.ValidVectorCount, valid) << c.name;
    }
}

TEST(Dissipation, IdenticalEntriesGiveZeroAndTheResultCarriesItsComment) {
    test::Fixture fx;
    CollectionBuilder b(3, 3);
    // The mean of two equal values is that value itself, so the fluctuations vanish and the checks
    // below can ask for exactly 0.
    for (int k = 0; k < 2; ++k)
        b.add([](int i, int j) { return i * 0.3 + j; }, [](int i, int j) { return i - j * 0.7; },
              [](int, int) { return true; });
    std::string path = Dissipate(fx, b);
    const VectorField& f = fx.program.field;
    EXPECT_EQ(test::StatusPicture(f), (std::vector<std::string>{"111", "111", "111"}));
    for (std::size_t p = 0; p < 9; ++p)
        EXPECT_EQ(f.CompX.data()[p], 0);
    EXPECT_EQ(f.FieldComment, "Energiedissipationsrate erzeugt aus der Kollektion: " + path);
    EXPECT_EQ(fx.ui.statistics.maximum, 4);
    // the buffer holds the last entry's fluctuations and where they exist
    EXPECT_EQ(fx.program.buffer.BufferCompX(2, 2), 0);
    EXPECT_EQ(fx.program.buffer.BufferStatus(2, 2), 1);
}

TEST(Dissipation, CoincidingCoordinatesGiveNoGradient) {
    test::Fixture fx;
    CollectionBuilder b = Linear({{"111", "111"}, {"111", "111"}});
    // All columns share x = 5, so each x distance is 0. Every point then has to drop out, although
    // all are valid and have neighbours.
    b.firstX = b.lastX = 5;
    Dissipate(fx, b);
    EXPECT_EQ(test::StatusPicture(fx.program.field), (std::vector<std::string>{"...", "..."}));
    EXPECT_EQ(fx.program.field.ValidVectorCount, 0);
}

TEST(Dissipation, RandomCollectionAgreesWithAStraightforwardComputation) {
    const int nx = 6, ny = 5, entries = 8;
    // The fixed seed makes runs repeatable. The drawn values may differ between standard
    // libraries, which does no harm because the expectation is computed from the same collection.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1, 1);
    std::bernoulli_distribution validity(0.75);
    CollectionBuilder b(nx, ny);
    // The falling y axis matters: squares hide a wrong sign of dy, but the product a * c below
    // does not.
    b.firstX = 2, b.lastX = 12, b.firstY = 8, b.lastY = 0; // 2 mm in x, -2 mm in y
    for (int k = 0; k < entries; ++k)
        b.add([&](int, int) { return value(random); }, [&](int, int) { return value(random); },
              [&](int, int) { return validity(random); });

    auto at = [&](int i, int j) { return std::size_t((j - 1) * nx + (i - 1)); };
    std::vector<double> meanU(nx * ny), meanV(nx * ny), sum(nx * ny);
    std::vector<int> n(nx * ny), m(nx * ny);
    for (const auto& e : b.entries)
        for (std::size_t p = 0; p < n.size(); ++p) {
            if (!e.valid[p]) continue;
            meanU[p] += e.u[p];
            meanV[p] += e.v[p];
            ++n[p];
        }
    // A point valid in no entry gets 0.0 / 0, a NaN. It never reaches a sum, since ok() asks for
    // at least two valid entries.
    for (std::size_t p = 0; p < n.size(); ++p) {
        meanU[p] /= n[p];
        meanV[p] /= n[p];
    }
    for (const auto& e : b.entries) {
        auto ok = [&](int i, int j) { return e.valid[at(i, j)] && n[at(i, j)] >= 2; };
        auto du = [&](int i, int j) { return e.u[at(i, j)] - meanU[at(i, j)]; };
        auto dv = [&](int i, int j) { return e.v[at(i, j)] - meanV[at(i, j)]; };
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                // A neighbour that is missing or not ok is replaced by the point itself, giving a
                // one-sided difference; im == ip means there is none on either side.
                int im = i > 1 && ok(i - 1, j) ? i - 1 : i, ip = i < nx && ok(i + 1, j) ? i + 1 : i;
                int jm = j > 1 && ok(i, j - 1) ? j - 1 : j, jp = j < ny && ok(i, j + 1) ? j + 1 : j;
                if (im == ip || jm == jp) continue;
                // Any one-sided difference would read the point's own value, so a point that is
                // not ok needs all four neighbours.
                if (!ok(i, j) && (im == i || ip == i || jm == j || jp == j)) continue;
                // Grid steps times 2 mm, turned into metres: a central difference spans 0.004 m in
                // x and -0.004 m in y.
                double dx = 2.0 * (ip - im) / 1000, dy = -2.0 * (jp - jm) / 1000;
                double a = (du(ip, j) - du(im, j)) / dx, bb = (du(i, jp) - du(i, jm)) / dy;
                double c = (dv(i, jp) - dv(i, jm)) / dy;
                sum[at(i, j)] += a * a + bb * bb + a * c;
                // Each point is averaged over the entries in which it took part, which can be
                // fewer than all eight.
                ++m[at(i, j)];
            }
    }
    test::Fixture fx;
    Dissipate(fx, b);
    const VectorField& f = fx.program.field;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            std::size_t p = at(i, j);
            EXPECT_EQ(f.VecStatus(i, j), m[p] > 0 ? 1 : 0) << i << "," << j;
            double expected = m[p] > 0 ? 15 * Viscosity * sum[p] / m[p] : 0;
            EXPECT_NEAR(f.CompX(i, j), expected, 1e-9 * std::max(1.0, std::abs(expected)));
        }
}

} // namespace
} // namespace marovane
