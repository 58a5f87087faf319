/*
 * Combines the current field in place with a stored copy of a field. One command fills that copy;
 * the others log their title, compare the sizes and then walk the grid, and log the closing text
 * only when the sizes agree. The three arithmetic commands share one loop and differ only in the
 * operation passed to it. Points that lose their validity go through one helper, so that the
 * field's count of valid vectors follows.
 */
#include "fields/operations/BufferArithmetic.h"

#include "fields/LogFile.h"
#include "fields/Program.h"

#include <cstdint>

namespace marovane {

namespace {

constexpr const char* Done = "fertig\r\n";

template <class T> bool HoldsGrid(const Grid<T>& grid, int columns, int rows) {
    return grid.columns() == columns && grid.rows() == rows;
}

// Sizes that the arrays do not hold (a buffer load that failed between the two) must never be
// combined with: such a buffer does not match either.
bool BufferIsWhole(const BufferField& b) {
    return HoldsGrid(b.BufferCompX, b.BufferColumns, b.BufferRows) &&
           HoldsGrid(b.BufferCompY, b.BufferColumns, b.BufferRows) &&
           HoldsGrid(b.BufferStatus, b.BufferColumns, b.BufferRows);
}

// Both fields must have the same grid; otherwise the file is given up.
bool SizesMatch(Program& program) {
    const VectorField& f = program.field;
    const BufferField& b = program.buffer;
    if (b.BufferColumns == f.ColumnCount && b.BufferRows == f.RowCount && BufferIsWhole(b))
        return true;
    WriteLog(program, "!!! FEHLER !!!\r\n"
                      "    Fehler: Die Anzahl der Vektoren stimmt nicht überein!\r\n");
    // Callers must return on false, since their loops run over the field's grid and index the
    // buffer with the same i and j.
    program.run.AbortFile = true;
    return false;
}

// Gives the field point a status outside the valid range, keeping ValidVectorCount in step.
void Invalidate(VectorField& f, int i, int j, std::int32_t status) {
    // Only a point that was valid until now is counted off, so a second call on the same point
    // leaves the count alone.
    if (IsValidStatus(f.VecStatus(i, j))) --f.ValidVectorCount;
    f.VecStatus(i, j) = status;
}

enum class Combination { BufferPlusField, FieldMinusBuffer, BufferMinusField };

// With field 5 and buffer 3 the cases give 8, 2 and -2.
double Combine(Combination how, double field, double buffer) {
    switch (how) {
    case Combination::BufferPlusField:
        return buffer + field;
    case Combination::FieldMinusBuffer:
        return field - buffer;
    case Combination::BufferMinusField:
        return buffer - field;
    }
    return field;
}

void CombineWithBuffer(Program& program, const char* title, Combination how) {
    WriteLog(program, title);
    if (!SizesMatch(program)) return;
    VectorField& f = program.field;
    const BufferField& b = program.buffer;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            std::int32_t fs = f.VecStatus(i, j), bs = b.BufferStatus(i, j);
            if (IsValidStatus(fs) && IsValidStatus(bs)) {
                f.CompX(i, j) = Combine(how, f.CompX(i, j), b.BufferCompX(i, j));
                f.CompY(i, j) = Combine(how, f.CompY(i, j), b.BufferCompY(i, j));
                // Written directly, not through Invalidate: the field point was valid before and
                // stays in ValidVectorCount.
                f.VecStatus(i, j) = StatusFiltered;
            } else if (fs >= 0 && bs >= 0) {
                // Neither status is negative here, but at least one is not valid.
                Invalidate(f, i, j, StatusInvalid);
            } else {
                // A negative status on either side wins: field 0 with buffer -1 gives a masked
                // point.
                Invalidate(f, i, j, StatusMasked);
            }
        }
    WriteLog(program, Done);
}

} // namespace

void CopyFieldToBuffer(Program& program) {
    WriteLog(program, "Vektorfeld in Buffer kopieren... ");
    const VectorField& f = program.field;
    BufferField& b = program.buffer;
    b.BufferFilePath = f.FieldFilePath;
    b.BufferCompX = f.CompX;
    b.BufferCompY = f.CompY;
    b.BufferStatus = f.VecStatus;
    // The sizes must go along with the arrays, or SizesMatch would refuse this buffer later.
    b.BufferColumns = f.ColumnCount;
    b.BufferRows = f.RowCount;
    WriteLog(program, Done);
}

void AddBufferToField(Program& program) {
    CombineWithBuffer(program, "Buffer zu Vektorfeld addieren... ", Combination::BufferPlusField);
}

void SubtractBufferFromField(Program& program) {
    CombineWithBuffer(program, "Buffer vom Vektorfeld subtrahieren... ",
                      Combination::FieldMinusBuffer);
}

void SubtractFieldFromBuffer(Program& program) {
    CombineWithBuffer(program, "Vektorfeld vom Buffer subtrahieren... ",
                      Combination::BufferMinusField);
}

void UseBufferAsMask(Program& program) {
    WriteLog(program, "Buffer als Maske für Vektorfeld verwenden... ");
    if (!SizesMatch(program)) return;
    VectorField& f = program.field;
    const BufferField& b = program.buffer;
    // This only adds masks: a point already masked in the field stays masked under an unmasked
    // buffer point.
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (IsMaskedStatus(b.BufferStatus(i, j))) Invalidate(f, i, j, StatusMasked);
    WriteLog(program, Done);
}

} // namespace marovane
