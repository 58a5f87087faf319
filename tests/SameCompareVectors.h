#pragma once
// Compare vectors of every point of a field, matched bit for bit.
#include "fields/VectorField.h"
#include "fields/operations/FaultVectors.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marovane::test {

// Fails where got and want (by grid index) differ in availability or in any bit of x, y or the
// reference, -0 and NaN included; the first three such points are named.
void ExpectSameCompareVectors(const VectorField& f, const std::vector<CompareVector>& got,
                              const std::vector<CompareVector>& want, const std::string& what);

struct GridSize {
    int columns, rows;
};
using Halves = std::pair<std::int32_t, std::int32_t>;

// For every size and pair of half-widths: a field filled by fill(field, columns, rows), then
// check(field, halfX, halfY, what), `what` naming the case after `name`. Stops at a failure.
void ForEveryGridAndWindow(const std::string& name, const std::vector<GridSize>& sizes,
                           const std::vector<Halves>& halves,
                           const std::function<void(VectorField&, int, int)>& fill,
                           const std::function<void(const VectorField&, std::int32_t, std::int32_t,
                                                    const std::string&)>& check);

} // namespace marovane::test
