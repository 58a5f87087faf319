/*
 * Builds vector fields from a function of the grid indices and converts between statuses and text.
 * FillField sizes the arrays, sets the positions and asks the function for each point;
 * PictureStatus and StatusShares::draw can supply the status in that function. Indices start at 1,
 * column first.
 */
#include "tests/SyntheticField.h"

namespace marovane::test {

void FillField(VectorField& field, int columns, int rows,
               const std::function<PointValue(int i, int j)>& point, double stepX, double stepY) {
    field.DimArrays(columns, rows);
    field.ColumnCount = columns;
    field.RowCount = rows;
    field.GridPointCount = columns * rows;
    for (int i = 1; i <= columns; ++i)
        field.PosX(i) = (i - 1) * stepX;
    for (int j = 1; j <= rows; ++j)
        field.PosY(j) = (j - 1) * stepY;
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            PointValue p = point(i, j);
            field.CompX(i, j) = p.x;
            field.CompY(i, j) = p.y;
            field.VecStatus(i, j) = p.status;
        }
    }
    // Counted after the loops, since it reads the new dimensions and statuses.
    field.ValidVectorCount = CountValidStatuses(field);
}

// The shares are stacked on one number from 0 to 99. With invalid 10, masked 5 and marked 5, the
// numbers 0-9 are invalid, 10-14 masked, 15-19 marked and the rest valid. If the shares add up to
// more than 100, the later ones are cut short.
std::int32_t StatusShares::draw(std::mt19937& random) const {
    int s = std::uniform_int_distribution<int>(0, 99)(random);
    if (s < invalid) return StatusInvalid;
    if (s < invalid + masked) return StatusMasked;
    if (s < invalid + masked + marked) return StatusFaultMark;
    return StatusValid;
}

// Checks neither indices nor characters: the picture must cover the grid and hold only '.', '-'
// and digits.
std::int32_t PictureStatus(const std::vector<std::string>& rows, int i, int j) {
    char c = rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)];
    if (c == '.') return StatusInvalid;
    if (c == '-') return StatusMasked;
    return c - '0';
}

std::vector<std::string> StatusPicture(const VectorField& field) {
    std::vector<std::string> rows;
    for (int j = 1; j <= field.RowCount; ++j) {
        std::string row;
        for (int i = 1; i <= field.ColumnCount; ++i) {
            std::int32_t s = field.VecStatus(i, j);
            // Statuses above 9 share '*', so they cannot be told apart in the text.
            row += s == 0 ? '.' : s < 0 ? '-' : s <= 9 ? static_cast<char>('0' + s) : '*';
        }
        rows.push_back(row);
    }
    return rows;
}

int CountValidStatuses(const VectorField& field) {
    int count = 0;
    for (int i = 1; i <= field.ColumnCount; ++i)
        for (int j = 1; j <= field.RowCount; ++j)
            count += IsValidStatus(field.VecStatus(i, j));
    return count;
}

} // namespace marovane::test
