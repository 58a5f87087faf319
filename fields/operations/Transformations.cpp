/*
 * Changes the current field in place, with log entries around each change. The operations share
 * small helpers that also carry the field's records along: scaling the positions moves the
 * Galilean point and the streamlines, and shifting the vectors is booked in GalileiU/V.
 * BackgroundValue is not touched here, so a background computed earlier still belongs to the field
 * as it was before the change.
 */
#include "fields/operations/Transformations.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"

#include <algorithm>
#include <utility>

namespace marovane {

namespace {

constexpr const char* Done = "fertig\r\n";

// The Galilean point and the streamlines take the same map as the axes, so they keep their place
// relative to the vectors. The factor comes before the offset: with FakX = 2 and DeltaX = 5 a
// position of 10 becomes 25, not 30.
void ScalePositions(VectorField& f, double FakX, double DeltaX, double FakY, double DeltaY) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        f.PosX(i) = f.PosX(i) * FakX + DeltaX;
    for (int j = 1; j <= f.RowCount; ++j)
        f.PosY(j) = f.PosY(j) * FakY + DeltaY;
    f.GalileiPointX = f.GalileiPointX * FakX + DeltaX;
    f.GalileiPointY = f.GalileiPointY * FakY + DeltaY;
    // There are never more records than MaxStreamlines, whatever the count says.
    int streamlines = std::min(f.StreamlineCount, MaxStreamlines);
    for (int k = 1; k <= streamlines; ++k) {
        f.StreamX(k) = f.StreamX(k) * FakX + DeltaX;
        f.StreamY(k) = f.StreamY(k) * FakY + DeltaY;
    }
}

void ScaleComponents(VectorField& f, double FakVecX, double FakVecY) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            f.CompX(i, j) *= FakVecX;
            f.CompY(i, j) *= FakVecY;
        }
}

// The status travels with the components; left behind, an invalid mark would end up on another
// vector.
void SwapPoints(VectorField& f, int i1, int j1, int i2, int j2) {
    std::swap(f.CompX(i1, j1), f.CompX(i2, j2));
    std::swap(f.CompY(i1, j1), f.CompY(i2, j2));
    std::swap(f.VecStatus(i1, j1), f.VecStatus(i2, j2));
}

// n / 2 rounds down: with n = 5, columns 1 and 5 and columns 2 and 4 change places and column 3
// stays. Running up to n would swap each pair twice and restore the old order.
void MirrorColumns(VectorField& f) {
    int n = f.ColumnCount;
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= n / 2; ++i)
            SwapPoints(f, i, j, n + 1 - i, j);
    // Each column has one position for all rows, so this stands outside the row loop; inside it,
    // an even number of rows would swap the positions back.
    for (int i = 1; i <= n / 2; ++i)
        std::swap(f.PosX(i), f.PosX(n + 1 - i));
}

void MirrorRows(VectorField& f) {
    int n = f.RowCount;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= n / 2; ++j)
            SwapPoints(f, i, j, i, n + 1 - j);
    for (int j = 1; j <= n / 2; ++j)
        std::swap(f.PosY(j), f.PosY(n + 1 - j));
}

// Adds sign * (XComp, YComp) to the valid vectors and records the opposite in GalileiU/V.
void ShiftValidVectors(VectorField& f, double XComp, double YComp, double sign) {
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j)
            if (IsValidStatus(f.VecStatus(i, j))) {
                f.CompX(i, j) += sign * XComp;
                f.CompY(i, j) += sign * YComp;
            }
    f.GalileiAtPoint = false;
    // If GalileiU is 3, adding a vector with XComp = 2 leaves 1, and subtracting the same vector
    // restores 3. The record changes even when the field holds no valid vector.
    f.GalileiU -= sign * XComp;
    f.GalileiV -= sign * YComp;
}

std::string ConstantVectorTitle(double XComp, double YComp, const char* action) {
    return "Konstanten Vektor (" + TrimmedNumberText(XComp) + "; " + TrimmedNumberText(YComp) +
           ") " + action + "... ";
}

} // namespace

void TransformCoordinates(Program& program, double FakX, double DeltaX, double FakY, double DeltaY,
                          double FakVecX, double FakVecY) {
    WriteLog(program, "Koordinatentransformation... ");
    // Only exact values count as the identity; a factor that differs from 1 by rounding still runs
    // the whole transformation.
    if (DeltaX == 0 && DeltaY == 0 && FakX == 1 && FakY == 1 && FakVecX == 1 && FakVecY == 1) {
        WriteLog(program, "Identische Transformation -> sofort fertig\r\n");
        return;
    }
    VectorField& f = program.field;
    ScalePositions(f, FakX, DeltaX, FakY, DeltaY);
    f.CoordShiftX += DeltaX;
    f.CoordShiftY += DeltaY;
    if (FakVecX != 1 || FakVecY != 1) ScaleComponents(f, FakVecX, FakVecY);
    WriteLog(program, Done);
}

void MirrorField(Program& program, bool MirrorX, bool MirrorY) {
    WriteLog(program, "Vektorfeld spiegeln... ");
    if (!MirrorX && !MirrorY) {
        WriteLog(program, "Keine Option ausgewählt -> fertig\r\n");
        return;
    }
    if (MirrorX) MirrorColumns(program.field);
    if (MirrorY) MirrorRows(program.field);
    WriteLog(program, Done);
}

void AddConstantVector(Program& program, double XComp, double YComp) {
    WriteLog(program, ConstantVectorTitle(XComp, YComp, "zum Vektorfeld addieren"));
    ShiftValidVectors(program.field, XComp, YComp, +1);
    WriteLog(program, Done);
}

void SubtractConstantVector(Program& program, double XComp, double YComp) {
    WriteLog(program, ConstantVectorTitle(XComp, YComp, "vom Vektorfeld subtrahieren"));
    ShiftValidVectors(program.field, XComp, YComp, -1);
    WriteLog(program, Done);
}

void InsertComment(Program& program, const std::string& Comment) {
    WriteLog(program, "Kommentar in Info-Text einfügen... ");
    std::string& text = program.field.FieldComment;
    // Closes an unfinished last line first, so that the comment does not continue it. An empty
    // text gets no blank line in front.
    if (!text.empty() && text.back() != '\n') text += CrLf;
    text += Comment;
    text += CrLf;
    WriteLog(program, Done);
}

} // namespace marovane
