#pragma once
// Synthetic fields for the field operations: a grid whose positions, vectors and statuses come
// from functions of the grid indices.
#include "fields/VectorField.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace marovane::test {

struct PointValue {
    double x = 0, y = 0;
    std::int32_t status = StatusValid;
};

// Percentages of the points of a random field that are invalid, masked and marked as faulty; the
// others are valid.
struct StatusShares {
    int invalid = 0, masked = 0, marked = 0;
    // One point's status, from one draw of the random engine.
    std::int32_t draw(std::mt19937& random) const;
};

// Dimensions the field, PosX(i) = (i - 1) * stepX, PosY(j) = (j - 1) * stepY, fills every point
// from `point` and counts ValidVectorCount.
void FillField(VectorField& field, int columns, int rows,
               const std::function<PointValue(int i, int j)>& point, double stepX = 1,
               double stepY = 1);
// Status by picture: one text per row (row 1 first), one character per column: '.' 0, '-' -1,
// a digit that status.
std::int32_t PictureStatus(const std::vector<std::string>& rows, int i, int j);
std::vector<std::string> StatusPicture(const VectorField& field);
int CountValidStatuses(const VectorField& field);

} // namespace marovane::test
