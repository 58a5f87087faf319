#pragma once
// Small synthetic fields drawn as status pictures: one text per row (row 1 first), one character
// per column. '.' invalid (0), '-' masked (-1), '#' fill mark (127), a digit that status.
#include "fields/VectorField.h"

#include <string>
#include <vector>

namespace marovane::test {

using Picture = std::vector<std::string>;

// Dimensions the field after the picture, positions PosX(i) = i, PosY(j) = 10 * j, components
// CompX = i * i + j, CompY = i - j * j, and ValidVectorCount counted from the statuses.
void DrawField(VectorField& field, const Picture& rows);
// The statuses of the field in the same notation ('3' for interpolated and so on).
Picture StatusPictureOf(const VectorField& field);
// Status pictures for the buffer.
void DrawBuffer(BufferField& buffer, const Picture& rows);
int CountValid(const VectorField& field);

} // namespace marovane::test
