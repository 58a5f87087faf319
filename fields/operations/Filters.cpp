/*
 * Smooths the program's vector field in place with a weighted mean. Each public command builds a
 * kernel and passes it to RunFilter, which logs around ApplyFilterKernel; that routine copies the
 * components and status, then has FilterPoint write each unmasked point of the live field while
 * reading neighbours only from the copies. Weights need no normalising, because each sum is
 * divided by the weights that actually contributed. ValidVectorCount is adjusted whenever a point
 * gains or loses validity.
 */
#include "fields/operations/Filters.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/RunError.h"

#include <string>
#include <utility>

namespace marovane {

FilterKernel::FilterKernel(int kLow, int kHigh, int lLow, int lHigh)
    : kLow_(kLow), kHigh_(kHigh), lLow_(lLow), lHigh_(lHigh) {
    std::size_t columns = kHigh >= kLow ? static_cast<std::size_t>(kHigh - kLow + 1) : 0;
    std::size_t rows = lHigh >= lLow ? static_cast<std::size_t>(lHigh - lLow + 1) : 0;
    weights_.assign(columns * rows, 0.0);
}

// Column offsets run fastest. For a 3 x 3 kernel with bounds -1..1, (0, 1) maps to 1 + 2 * 3 = 7.
// Nothing is range-checked, so k and l must lie within the kernel's bounds.
std::size_t FilterKernel::index(int k, int l) const {
    return static_cast<std::size_t>(k - kLow_) +
           static_cast<std::size_t>(l - lLow_) * static_cast<std::size_t>(kHigh_ - kLow_ + 1);
}

double& FilterKernel::operator()(int k, int l) {
    return weights_[index(k, l)];
}
double FilterKernel::operator()(int k, int l) const {
    return weights_[index(k, l)];
}

namespace {

struct Copies {
    Grid<double> x, y;
    Grid<std::int32_t> status;
};

// The kernel's weights with their grid offsets, in the order of the sums (columns outer, rows
// inner), for points whose kernel lies wholly inside the grid.
struct Tap {
    std::ptrdiff_t offset;
    double weight;
};

// The offsets hold only for a grid of this ColumnCount: with 10 columns, k = -1 and l = 1 give 9.
std::vector<Tap> KernelTaps(const VectorField& f, const FilterKernel& kernel) {
    std::vector<Tap> taps;
    for (int k = kernel.kLow(); k <= kernel.kHigh(); ++k)
        for (int l = kernel.lLow(); l <= kernel.lHigh(); ++l)
            taps.push_back({k + std::ptrdiff_t(l) * f.ColumnCount, kernel(k, l)});
    return taps;
}

// For a 3 x 3 kernel on 10 columns this admits columns 2 to 9; points nearer the edge need the
// cell-by-cell bounds checks.
bool KernelInside(const VectorField& f, const FilterKernel& kernel, int i, int j) {
    return i + kernel.kLow() >= 1 && i + kernel.kHigh() <= f.ColumnCount &&
           j + kernel.lLow() >= 1 && j + kernel.lHigh() <= f.RowCount;
}

// The weighted mean at (i, j) of the valid copied vectors under the kernel.
void FilterPoint(VectorField& f, const Copies& src, const FilterKernel& kernel,
                 const std::vector<Tap>& taps, int i, int j) {
    double sx = 0, sy = 0, sw = 0;
    if (KernelInside(f, kernel, i, j)) {
        const std::size_t point = std::size_t(i - 1) + std::size_t(j - 1) * f.ColumnCount;
        const std::int32_t* status = src.status.data();
        const double *x = src.x.data(), *y = src.y.data();
        for (const Tap& tap : taps) {
            // A negative offset wraps in unsigned arithmetic and still lands on the right cell,
            // since KernelInside has ruled out positions beyond the grid.
            std::size_t q = point + tap.offset;
            if (!IsValidStatus(status[q])) continue;
            sx += x[q] * tap.weight;
            sy += y[q] * tap.weight;
            sw += tap.weight;
        }
    } else {
        // Same order as the taps, with positions outside the grid skipped, so both branches add up
        // their terms alike.
        for (int k = kernel.kLow(); k <= kernel.kHigh(); ++k) {
            int column = i + k;
            if (column < 1 || column > f.ColumnCount) continue;
            for (int l = kernel.lLow(); l <= kernel.lHigh(); ++l) {
                int row = j + l;
                if (row < 1 || row > f.RowCount || !IsValidStatus(src.status(column, row)))
                    continue;
                double w = kernel(k, l);
                sx += src.x(column, row) * w;
                sy += src.y(column, row) * w;
                sw += w;
            }
        }
    }
    // Still the unfiltered status: a point is written only by its own visit, so the count changes
    // below compare old with new.
    std::int32_t& status = f.VecStatus(i, j);
    // No valid vector contributed, or the weights cancelled out. The components stay as they were
    // and only the status and count change.
    if (sw == 0) {
        if (status != StatusInvalid) --f.ValidVectorCount;
        status = StatusInvalid;
        return;
    }
    // Dividing by the weights used keeps borders and gaps unbiased: at a corner of a fully valid
    // field the 3 x 3 Gauss kernel sums 4 + 2 + 2 + 1 = 9, not 16.
    f.CompX(i, j) = sx / sw;
    f.CompY(i, j) = sy / sw;
    if (status == StatusInvalid) ++f.ValidVectorCount;
    status = StatusFiltered;
}

// Runs one filter command: title, kernel, "fertig".
void RunFilter(Program& program, const char* title, const FilterKernel& kernel) {
    WriteLog(program, title);
    ApplyFilterKernel(program, kernel);
    WriteLog(program, std::string("fertig") + CrLf);
}

// Products of one row of Pascal's triangle: half-width 1 uses 1 2 1, giving a centre weight of 4
// and a total of 16; half-width 2 uses 1 4 6 4 1, with centre 36 and total 256.
FilterKernel BinomialKernel(int halfWidth) {
    FilterKernel kernel(-halfWidth, halfWidth, -halfWidth, halfWidth);
    int n = 2 * halfWidth;
    for (int k = -halfWidth; k <= halfWidth; ++k)
        for (int l = -halfWidth; l <= halfWidth; ++l)
            kernel(k, l) =
                BinomialCoefficient(n, k + halfWidth) * BinomialCoefficient(n, l + halfWidth);
    return kernel;
}

FilterKernel BoxKernel(int kLow, int kHigh, int lLow, int lHigh) {
    FilterKernel kernel(kLow, kHigh, lLow, lHigh);
    for (int k = kLow; k <= kHigh; ++k)
        for (int l = lLow; l <= lHigh; ++l)
            kernel(k, l) = 1;
    return kernel;
}

} // namespace

void ApplyFilterKernel(Program& program, const FilterKernel& kernel) {
    VectorField& f = program.field;
    // Every point is filtered from the unfiltered field.
    const Copies src{f.CompX, f.CompY, f.VecStatus};
    const std::vector<Tap> taps = KernelTaps(f, kernel);
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (!IsMaskedStatus(src.status(i, j))) FilterPoint(f, src, kernel, taps, i, j);
}

void GaussFilter3x3(Program& program) {
    RunFilter(program, "3x3 Gauss-Filter... ", BinomialKernel(1));
}

void GaussFilter5x5(Program& program) {
    RunFilter(program, "5x5 Gauss-Filter... ", BinomialKernel(2));
}

void RectangleFilter3x3(Program& program) {
    RunFilter(program, "3x3 Rechteck-Filter... ", BoxKernel(-1, 1, -1, 1));
}

void RectangleFilter5x5(Program& program) {
    RunFilter(program, "5x5 Rechteck-Filter... ", BoxKernel(-2, 2, -2, 2));
}

void MakeVelocityProfile(Program& program) {
    // Reaches the whole row from any column: with 5 columns the reach is 4, so column 1 covers
    // -3..5 and column 5 covers 1..9, both cut to 1..5. Every unmasked point of a row therefore
    // gets the same mean.
    int reach = program.field.ColumnCount - 1;
    RunFilter(program, "Filter: Geschwindigkeitsprofil erzeugen... ",
              BoxKernel(-reach, reach, 0, 0));
}

std::vector<double> PascalRow(int n) {
    if (n < 0) throw RunError(ErrSubscript);
    // Built row by row; each entry is the sum of the two above it.
    std::vector<double> row{1};
    // Both ends of a row are preset to 1, so only inner entries are summed: 1 3 3 1 leads to 1 4 6
    // 4 1. For n = 0 the loop is skipped and the row is just 1.
    for (int m = 1; m <= n; ++m) {
        std::vector<double> next(static_cast<std::size_t>(m) + 1, 1.0);
        for (int i = 1; i < m; ++i)
            next[static_cast<std::size_t>(i)] =
                row[static_cast<std::size_t>(i) - 1] + row[static_cast<std::size_t>(i)];
        row = std::move(next);
    }
    return row;
}

double BinomialCoefficient(int n, int k) {
    // Tested first, so a negative n with k = 0 raises this error and not the subscript one. Past
    // both tests 0 <= k <= n holds, which keeps the index inside the row.
    if (k > n) throw RunError(BinomialErrorNumber, "Ungültiger Binomial-Koeffizient!", "Kalmorind");
    if (k < 0) throw RunError(ErrSubscript);
    return PascalRow(n)[static_cast<std::size_t>(k)];
}

} // namespace marovane
