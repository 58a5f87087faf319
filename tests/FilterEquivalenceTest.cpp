// The smoothing filters against a straightforward weighted mean per point, bit for bit: kernels
// inside the grid take a faster road than those cut by its edge, and both must give what the
// plain sum in the same order gives.
#include "fields/Program.h"
#include "fields/operations/Filters.h"
#include "tests/SyntheticField.h"
#include "tests/TestSupport.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace marovane {
namespace {

// Every point from the unfiltered field, columns outer and rows inner, out-of-grid and invalid
// points skipped.
void ReferenceFilter(VectorField& f, const FilterKernel& kernel) {
    // The sums must read unfiltered neighbours, and f is overwritten point by point, so they read
    // from this copy.
    const VectorField src = f;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            // Masked points keep their components and status.
            if (IsMaskedStatus(src.VecStatus(i, j))) continue;
            double sx = 0, sy = 0, sw = 0;
            // Floating-point addition depends on its order, so swapping these loops could change
            // the last bits and break the exact comparison.
            for (int k = kernel.kLow(); k <= kernel.kHigh(); ++k)
                for (int l = kernel.lLow(); l <= kernel.lHigh(); ++l) {
                    int n = i + k, m = j + l;
                    // The bounds are tested first, so VecStatus is not called with an index
                    // outside the grid.
                    if (n < 1 || n > f.ColumnCount || m < 1 || m > f.RowCount ||
                        !IsValidStatus(src.VecStatus(n, m)))
                        continue;
                    sx += src.CompX(n, m) * kernel(k, l);
                    sy += src.CompY(n, m) * kernel(k, l);
                    // Only the weights actually used are summed, which rescales the mean at edges
                    // and gaps. With the 3x3 box, a corner of a fully valid larger grid divides by
                    // 4 and not by 9.
                    sw += kernel(k, l);
                }
            std::int32_t& status = f.VecStatus(i, j);
            // No usable point lies under the kernel, as the weights in this test are all positive.
            // The components stay, and the count drops only if the point was not already invalid.
            if (sw == 0) {
                if (status != StatusInvalid) --f.ValidVectorCount;
                status = StatusInvalid;
                continue;
            }
            f.CompX(i, j) = sx / sw;
            f.CompY(i, j) = sy / sw;
            // An invalid point with a usable neighbour is filled in and so joins the count; this
            // must look at the old status before it is overwritten.
            if (status == StatusInvalid) ++f.ValidVectorCount;
            status = StatusFiltered;
        }
}

// Comparing with == would accept 0.0 for -0.0 and reject a NaN against itself; comparing the bits
// does neither.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Components from a small set, with -0, NaN and infinities among them, and every kind of status.
void FillRandomField(VectorField& f, int columns, int rows, std::mt19937& random) {
    const double values[] = {0.0,
                             -0.0,
                             1.5,
                             -2.25,
                             1e-300,
                             3e200,
                             0.1,
                             -7,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    const std::int32_t statuses[] = {1, 1, 1, 1, 2, 3, 0, 0, -1, -4};
    // Both bounds are inclusive, so rare gives 0 once in 31 draws on average. Otherwise x runs
    // from -1 to 2.33 in steps of 0.37; a draw of 3 gives 0.11.
    std::uniform_int_distribution<int> pickValue(0, 9), pickStatus(0, 9), rare(0, 30);
    test::FillField(f, columns, rows, [&](int, int) {
        test::PointValue p;
        p.x = rare(random) == 0 ? values[pickValue(random)] : pickValue(random) * 0.37 - 1;
        p.y = rare(random) == 0 ? values[pickValue(random)] : pickValue(random) * -0.61 + 2;
        p.status = statuses[pickStatus(random)];
        return p;
    });
}

TEST(FilterEquivalence, EveryKernelGivesThePlainSumsOnRandomFields) {
    struct Kernel {
        const char* name;
        void (*filter)(Program&);
        FilterKernel kernel;
    };
    // The sizes must match the filters paired with them below, because the reference takes its
    // range from the kernel's own limits.
    FilterKernel box3(-1, 1, -1, 1), box5(-2, 2, -2, 2), gauss3(-1, 1, -1, 1), gauss5(-2, 2, -2, 2);
    for (int k = -2; k <= 2; ++k)
        for (int l = -2; l <= 2; ++l) {
            // The 3x3 kernels have no elements beyond -1..1, while the loops run over the 5x5
            // range.
            if (std::abs(k) <= 1 && std::abs(l) <= 1) {
                box3(k, l) = 1;
                // The factors are 1, 2, 1 in each direction, so the centre gets 4 and a corner 1.
                // The weights stay unscaled because the reference divides by their sum.
                gauss3(k, l) = BinomialCoefficient(2, k + 1) * BinomialCoefficient(2, l + 1);
            }
            box5(k, l) = 1;
            // Here the factors are 1, 4, 6, 4, 1, giving 36 at the centre.
            gauss5(k, l) = BinomialCoefficient(4, k + 2) * BinomialCoefficient(4, l + 2);
        }
    const Kernel kernels[] = {{"box 3x3", RectangleFilter3x3, box3},
                              {"box 5x5", RectangleFilter5x5, box5},
                              {"gauss 3x3", GaussFilter3x3, gauss3},
                              {"gauss 5x5", GaussFilter5x5, gauss5}};
    // Some grids are smaller than the kernels, so every kernel is cut. In 5 x 5 exactly one point
    // has a whole 5x5 kernel around it, and the larger grids have many.
    const std::pair<int, int> shapes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2},   {3, 3},
                                          {4, 5}, {5, 5}, {6, 7}, {17, 13}, {40, 31}};
    // The fixed seed makes failures repeatable. The generator is shared by all rounds, so each
    // continues the sequence with new values.
    std::mt19937 random(20261219);
    for (const auto& [columns, rows] : shapes)
        for (const Kernel& k : kernels)
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(testing::Message() << k.name << " on " << columns << " x " << rows
                                                << ", round " << round);
                test::Fixture fx;
                FillRandomField(fx.program.field, columns, rows, random);
                // Copied before the filter runs, since it changes the program's field in place.
                VectorField want = fx.program.field;
                ReferenceFilter(want, k.kernel);
                k.filter(fx.program);
                const VectorField& got = fx.program.field;
                ASSERT_EQ(got.ValidVectorCount, want.ValidVectorCount);
                for (int i = 1; i <= columns; ++i)
                    for (int j = 1; j <= rows; ++j) {
                        ASSERT_EQ(got.VecStatus(i, j), want.VecStatus(i, j)) << i << "," << j;
                        ASSERT_TRUE(SameBits(got.CompX(i, j), want.CompX(i, j))) << i << "," << j;
                        ASSERT_TRUE(SameBits(got.CompY(i, j), want.CompY(i, j))) << i << "," << j;
                    }
            }
}

} // namespace
} // namespace marovane
