/*
 * Turns small text drawings into vector fields and buffers, and turns a field's statuses back into
 * text. DrawField and DrawBuffer size the storage from the picture and pass its characters through
 * StatusOf; StatusPictureOf goes the other way through CharOf. Grid indices start at 1 with the
 * column first, so the status of (i, j) stands at rows[j - 1][i - 1].
 */
#include "tests/StatusPicture.h"

#include <stdexcept>

namespace marovane::test {

namespace {

std::int32_t StatusOf(char c) {
    switch (c) {
    case '.':
        return StatusInvalid;
    case '-':
        return StatusMasked;
    case '#':
        return StatusFillMark;
    default:
        // '0' is rejected like any unknown character: an invalid point is written only as '.'.
        if (c >= '1' && c <= '9') return c - '0';
        throw std::invalid_argument("unknown status character");
    }
}

// Not an exact inverse of StatusOf: every negative status becomes '-', and a status without a
// character becomes '?', which StatusOf would refuse.
char CharOf(std::int32_t status) {
    if (status == StatusInvalid) return '.';
    if (status < 0) return '-';
    if (status == StatusFillMark) return '#';
    if (status >= 1 && status <= 9) return static_cast<char>('0' + status);
    return '?';
}

// The first row sets the width. A shorter later row makes at() throw in the draw functions, while
// extra characters in a longer one are ignored.
int ColumnsOf(const Picture& rows) {
    return rows.empty() ? 0 : static_cast<int>(rows[0].size());
}

} // namespace

void DrawField(VectorField& f, const Picture& rows) {
    int columns = ColumnsOf(rows), rowCount = static_cast<int>(rows.size());
    f.ColumnCount = columns;
    f.RowCount = rowCount;
    f.DimArrays(columns, rowCount);
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i;
    for (int j = 1; j <= rowCount; ++j)
        f.PosY(j) = 10.0 * j;
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rowCount; ++j) {
            // The two formulas tell swapped indices apart: (2, 1) gets 5 and 1, (1, 2) gets 3 and
            // -3.
            f.CompX(i, j) = i * i + j;
            f.CompY(i, j) = i - j * j;
            f.VecStatus(i, j) = StatusOf(rows[static_cast<std::size_t>(j - 1)].at(i - 1));
        }
    // Has to come last, because CountValid reads the dimensions and statuses set above.
    f.ValidVectorCount = CountValid(f);
}

Picture StatusPictureOf(const VectorField& f) {
    Picture rows(static_cast<std::size_t>(f.RowCount), std::string(f.ColumnCount, ' '));
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] =
                CharOf(f.VecStatus(i, j));
    return rows;
}

void DrawBuffer(BufferField& b, const Picture& rows) {
    int columns = ColumnsOf(rows), rowCount = static_cast<int>(rows.size());
    b.BufferColumns = columns;
    b.BufferRows = rowCount;
    b.BufferCompX.dim(columns, rowCount);
    b.BufferCompY.dim(columns, rowCount);
    b.BufferStatus.dim(columns, rowCount);
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rowCount; ++j) {
            b.BufferCompX(i, j) = 100.0 * i + j;
            b.BufferCompY(i, j) = 0.5 * i - 3.0 * j;
            b.BufferStatus(i, j) = StatusOf(rows[static_cast<std::size_t>(j - 1)].at(i - 1));
        }
}

int CountValid(const VectorField& f) {
    int count = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (IsValidStatus(f.VecStatus(i, j))) ++count;
    return count;
}

} // namespace marovane::test
