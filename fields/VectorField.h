#pragma once
// The current vector field and the buffer field. Member names follow the field file's variables.
#include "fields/Arrays.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace marovane {

// Status of a grid point: above 0 valid, 0 no vector, below 0 masked.
enum VecStatusCode : std::int32_t {
    StatusInvalid = 0,
    StatusValid = 1,
    StatusFiltered = 2,
    StatusInterpolated = 3,
    StatusFaultMark = 5,
    StatusFillMark = 127,
    StatusMasked = -1,
};

inline bool IsValidStatus(std::int32_t status) {
    return status > 0;
}
inline bool IsMaskedStatus(std::int32_t status) {
    return status < 0;
}

constexpr int MaxStreamlines = 50;

// A 16-bit Boolean as the field file stores it: -1 True, 0 False. A file may hold another
// non-zero value, which counts as True and is written back unchanged.
struct StoredBool {
    std::int16_t raw = 0;
    StoredBool() = default;
    StoredBool(bool value) : raw(value ? -1 : 0) {}
    static StoredBool FromRaw(std::int16_t raw) {
        StoredBool b;
        b.raw = raw;
        return b;
    }
    operator bool() const { return raw != 0; }
};

// Packs a colour as red + 256 * green + 65536 * blue.
constexpr std::int32_t PackColour(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

struct VectorField {
    // file identity
    std::string FieldFilePath, FieldFileName, FieldFolder;
    std::int16_t FieldType = 0;
    // header
    Fixed1<std::string, 7> HeaderText;
    // recording values
    std::int32_t ImageWidth = 0, ImageHeight = 0;
    std::int32_t InterrogationWidth = 0, InterrogationHeight = 0;
    std::int32_t GridStepX = 0, GridStepY = 0;
    std::int32_t GridOriginX = 0, GridOriginY = 0;
    std::int32_t PixelScale = 0, PulseDelay = 0;
    std::int32_t ColumnCount = 0, RowCount = 0;
    std::int32_t ValidVectorCount = 0;
    std::int32_t GridPointCount = 0;
    // transformation record
    double CoordShiftX = 0, CoordShiftY = 0;
    StoredBool GalileiAtPoint;
    double GalileiPointX = 0, GalileiPointY = 0;
    double GalileiU = 0, GalileiV = 0;
    // grid and data
    Array1<double> PosX, PosY;
    Grid<double> CompX, CompY;
    Grid<std::int32_t> VecStatus;
    Grid<double> BackgroundValue;
    // info text, lines ending in CR LF
    std::string FieldComment;
    // viewer settings stored with the field
    bool ShowHeader = false, ShowTable = false, ShowVectorField = false;
    StoredBool ShowCoordSystem, AspectRatio1to1;
    bool BackgroundNone = false, BackgroundSwirl = false, BackgroundVorticity = false;
    Fixed1<std::int32_t, 9> ViewColor;
    double UserScaleFactor = 0;
    double PaletteMin = 0, PaletteMax = 0, PaletteAux = 0;
    Fixed1<double, 3> ViewValue;
    // streamlines
    std::int32_t StreamlineCount = 0;
    Fixed1<double, MaxStreamlines> StreamX, StreamY, StreamValue3, StreamValue4;
    std::int32_t StreamlineCount2 = 0;

    // Dimensions every per-point array (all zero) and the position arrays.
    void DimArrays(int columns, int rows);
};

// The index of (i, j) in the grid's memory, column fastest.
inline std::size_t GridIndex(const VectorField& f, int i, int j) {
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(f.ColumnCount);
}

// True when the vectors at grid indices p and q have bit-identical components.
bool SameComponents(const VectorField& f, std::size_t p, std::size_t q);

void ClearStreamlines(VectorField& field);
// The image, interrogation, grid, scale and pulse values and the transformation record set to
// zero; the grid itself stays.
void ClearRecordingValues(VectorField& field);
// The viewer settings of a field that brings none: the vector field drawn without header, table,
// coordinate system or background, the standard colours, scale factor 1, palette 0 to 100000.
void SetDefaultViewSettings(VectorField& field);
// The values every load of the current field starts from.
void SetLoadDefaults(VectorField& field);

struct BufferField {
    std::string BufferFilePath;
    std::int32_t BufferColumns = 0, BufferRows = 0;
    Grid<double> BufferCompX, BufferCompY;
    Grid<std::int32_t> BufferStatus;
};

} // namespace marovane
