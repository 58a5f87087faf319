/*
 * Brings a field into a known state and compares its vectors. SetLoadDefaults is the full reset:
 * it calls the narrower resets for recording values, view settings and streamlines, and itself
 * empties the texts, counts and arrays. The narrower ones also work alone and leave the grid as it
 * is.
 */
#include "fields/VectorField.h"

#include <bit>

namespace marovane {

// ColumnCount and RowCount are not set here. GridIndex and the loops over the grid rely on them,
// so a caller must keep them in step with these dimensions.
void VectorField::DimArrays(int columns, int rows) {
    PosX.dim(columns);
    PosY.dim(rows);
    CompX.dim(columns, rows);
    CompY.dim(columns, rows);
    VecStatus.dim(columns, rows);
    BackgroundValue.dim(columns, rows);
}

void ClearStreamlines(VectorField& field) {
    for (int k = 1; k <= MaxStreamlines; ++k) {
        field.StreamX(k) = 0;
        field.StreamY(k) = 0;
        field.StreamValue3(k) = 0;
    }
    field.StreamlineCount = 0;
    field.StreamlineCount2 = 0;
}

void ClearRecordingValues(VectorField& f) {
    f.ImageWidth = f.ImageHeight = 0;
    f.InterrogationWidth = f.InterrogationHeight = 0;
    f.GridStepX = f.GridStepY = 0;
    f.GridOriginX = f.GridOriginY = 0;
    f.PixelScale = f.PulseDelay = 0;
    f.CoordShiftX = f.CoordShiftY = 0;
    f.GalileiAtPoint = false;
    f.GalileiPointX = f.GalileiPointY = 0;
    f.GalileiU = f.GalileiV = 0;
}

void SetDefaultViewSettings(VectorField& f) {
    f.ShowHeader = false;
    f.ShowTable = false;
    f.ShowVectorField = true;
    f.ShowCoordSystem = false;
    f.AspectRatio1to1 = false;
    f.BackgroundNone = true;
    f.BackgroundSwirl = false;
    f.BackgroundVorticity = false;
    static constexpr int colours[9][3] = {{0, 0, 255}, {255, 0, 0},     {0, 200, 0},
                                          {0, 0, 0},   {0, 150, 0},     {255, 255, 255},
                                          {255, 0, 0}, {255, 255, 255}, {0, 255, 0}};
    // ViewColor counts from 1 and the table from 0, hence k - 1. For example, ViewColor(3) takes
    // {0, 200, 0} and becomes 256 * 200 = 51200.
    for (int k = 1; k <= 9; ++k)
        f.ViewColor(k) = PackColour(colours[k - 1][0], colours[k - 1][1], colours[k - 1][2]);
    f.UserScaleFactor = 1.0;
    f.PaletteMin = 0;
    f.PaletteMax = 100000;
}

void SetLoadDefaults(VectorField& f) {
    for (int k = 1; k <= 7; ++k)
        f.HeaderText(k).clear();
    ClearRecordingValues(f);
    // ClearRecordingValues leaves the counts alone, so they are zeroed here, matching the empty
    // arrays dimensioned below.
    f.ColumnCount = f.RowCount = 0;
    f.ValidVectorCount = 0;
    f.GridPointCount = 0;
    f.DimArrays(0, 0);
    f.FieldComment.clear();
    SetDefaultViewSettings(f);
    ClearStreamlines(f);
}

// Comparing bits differs from == in two cases: 0.0 and -0.0 count as different, and a NaN equals
// another with the same bits.
bool SameComponents(const VectorField& f, std::size_t p, std::size_t q) {
    return std::bit_cast<std::uint64_t>(f.CompX.data()[p]) ==
               std::bit_cast<std::uint64_t>(f.CompX.data()[q]) &&
           std::bit_cast<std::uint64_t>(f.CompY.data()[p]) ==
               std::bit_cast<std::uint64_t>(f.CompY.data()[q]);
}

} // namespace marovane
