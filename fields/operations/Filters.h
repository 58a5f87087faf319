#pragma once
// Smoothing filters: a convolution kernel applied as a weighted mean of the valid vectors under
// it, which also fills gaps. The velocity-profile kernel spans a whole row.
#include <cstddef>
#include <vector>

namespace marovane {

struct Program;

// Weights by column offset k and row offset l, each with its own integer bounds; (0, 0) is the
// filtered point. A range whose high bound lies below its low bound is empty.
class FilterKernel {
  public:
    FilterKernel(int kLow, int kHigh, int lLow, int lHigh);
    double& operator()(int k, int l);
    double operator()(int k, int l) const;
    int kLow() const { return kLow_; }
    int kHigh() const { return kHigh_; }
    int lLow() const { return lLow_; }
    int lHigh() const { return lHigh_; }

  private:
    std::size_t index(int k, int l) const;
    int kLow_, kHigh_, lLow_, lHigh_;
    std::vector<double> weights_;
};

// Replaces every non-masked point by the weighted mean of the valid vectors under the kernel,
// all read from the unfiltered field; status 2 where a mean exists, 0 where none does.
void ApplyFilterKernel(Program& program, const FilterKernel& kernel);

void GaussFilter3x3(Program& program);
void GaussFilter5x5(Program& program);
void RectangleFilter3x3(Program& program);
void RectangleFilter5x5(Program& program);
// Turns the field into its row-wise mean velocity.
void MakeVelocityProfile(Program& program);

// Row n of Pascal's triangle, entries 0..n. A negative n is RunError 9.
std::vector<double> PascalRow(int n);
// n over k. k > n raises the user-defined error 0x80040001 "Ungültiger Binomial-Koeffizient!";
// a negative k is RunError 9.
double BinomialCoefficient(int n, int k);

inline constexpr int BinomialErrorNumber = static_cast<int>(0x80040001u);

} // namespace marovane
