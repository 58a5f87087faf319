#include "fields/files/BufferLoader.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/files/DatFile.h"
#include "fields/files/FieldLoader.h"
#include "fields/files/KrdFile.h"
#include "fields/files/VecFile.h"
#include "fields/system/FileIo.h"
#include "fields/system/Paths.h"

#include <cstring>
#include <string_view>

namespace marovane {

namespace {

// Sizes and arrays change together, so the sizes never claim more than the arrays hold.
void DimBuffer(BufferField& b, int columns, int rows) {
    b.BufferColumns = columns;
    b.BufferRows = rows;
    b.BufferCompX.dim(columns, rows);
    b.BufferCompY.dim(columns, rows);
    b.BufferStatus.dim(columns, rows);
}

// As the field reader, but only the grid items are used (item 11 must still hold a ":"), the
// refusal has a text of its own and no positions are computed.
ReadOutcome ReadDatIntoBuffer(Program& program, InputFile& file) {
    BufferField& b = program.buffer;
    DatItemReader items(file);
    std::optional<DatHeader> header =
        ReadDatHeaderOrRefuse(program, items, "    Ungültiges Dateiformat!\r\n");
    if (!header) return ReadOutcome::FormatError;
    DatGrid grid = DatGridSizes(*header);
    DatItemValue((*header)[10]);
    if (!PlaceDatGrid(program, grid)) return ReadOutcome::FormatError;
    DimBuffer(b, grid.columns, grid.rows);
    ReadDatData(items, grid, {b.BufferCompX, b.BufferCompY, b.BufferStatus});
    return ReadOutcome::Done;
}

void SkipText(InputFile& file) {
    std::int32_t length = file.readInt32();
    if (length < 0) throw RunError(ErrInvalidArgument);
    file.skip(std::uint64_t(length));
}

// Reads a KRD file only up to the statuses; everything else in it is passed over.
ReadOutcome ReadKrdIntoBuffer(Program& program, InputFile& file) {
    constexpr std::size_t tagLength = 9;
    char tag[tagLength];
    file.read(tag, tagLength);
    if (std::memcmp(tag, KrdTag, tagLength) != 0) {
        WriteLog(program, std::string(ErrorMarker) + "    Dies ist keine gültige KRD-Datei!\r\n");
        return ReadOutcome::FormatError;
    }
    file.skip(2); // type code
    for (int k = 1; k <= 7; ++k)
        SkipText(file);
    file.skip(10 * 4); // recording values up to the pulse delay
    std::int32_t columns = file.readInt32(), rows = file.readInt32();
    file.readInt32(); // valid vector count
    if (columns < 1 || rows < 1) throw RunError(ErrSubscript);
    std::uint64_t positions = 8 * (std::uint64_t(columns) + std::uint64_t(rows));
    std::uint64_t points = std::uint64_t(columns) * std::uint64_t(rows);
    file.require(positions + points * (8 + 8 + 4));
    file.skip(positions);
    BufferField& b = program.buffer;
    DimBuffer(b, columns, rows);
    file.readBlock(b.BufferCompX.data(), b.BufferCompX.count());
    file.readBlock(b.BufferCompY.data(), b.BufferCompY.count());
    file.readBlock(b.BufferStatus.data(), b.BufferStatus.count());
    return ReadOutcome::Done;
}

// As the field reader, but both components take the velocity scale alone: the buffer's y
// components are not converted to the x direction's pixel scale.
ReadOutcome ReadVecIntoBuffer(Program& program, InputFile& file) {
    BufferField& b = program.buffer;
    VecHeader h;
    if (!ReadVecHeader(program, file, h, SubTypeReport::OnePiece)) return ReadOutcome::FormatError;
    DimBuffer(b, h.columns, h.rows);
    ReadVecFrames(program, file, h, {b.BufferCompX, b.BufferCompY, b.BufferStatus}, h.velocityScale,
                  h.velocityScale);
    return ReadOutcome::Done;
}

struct BufferReaderEntry {
    std::string_view extension;
    FieldReader reader;
};

constexpr BufferReaderEntry BufferReaders[] = {
    {"DAT", ReadDatIntoBuffer},
    {"KRD", ReadKrdIntoBuffer},
    {"VEC", ReadVecIntoBuffer},
};

// Unlike the field loader, the extension is taken from the whole path.
FieldReader BufferReaderFor(const std::string& path) {
    auto dot = path.rfind('.');
    std::string extension = UpperAscii(dot == std::string::npos ? path : path.substr(dot + 1));
    for (const auto& entry : BufferReaders)
        if (entry.extension == extension) return entry.reader;
    return nullptr;
}

} // namespace

void LoadBufferField(Program& program, const std::string& filePath) {
    BufferField& b = program.buffer;
    WriteLog(program, "Datei '" + filePath + "' in Buffer einlesen... ");
    // An empty buffer holds no file, not even one with an empty name.
    if (!b.BufferFilePath.empty() && filePath == b.BufferFilePath) {
        WriteLog(program, "befindet sich bereits im Buffer -> fertig\r\n");
        return;
    }
    b.BufferFilePath.clear();
    DimBuffer(b, 0, 0);
    FieldReader reader = BufferReaderFor(filePath);
    if (!reader) {
        WriteLog(program, std::string(ErrorMarker) + "    Unbekanntes Format!\r\n");
        EndReaderFormatError(program);
        return;
    }
    if (!RunReaderGuarded(program, reader, filePath)) return;
    b.BufferFilePath = filePath;
    WriteLog(program, "fertig\r\n");
}

} // namespace marovane
