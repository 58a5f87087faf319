/*
 * Reads and writes the binary KRD format of the current field. The file has no field names or
 * offsets: tag, type code, texts, recording values, arrays, shifts, streamlines, view settings and
 * comment follow each other in a fixed order. ReadKrdFile and its helpers therefore have to
 * consume exactly what WriteKrd puts out, and a change to one side needs the same change on the
 * other. The counts read early size the arrays that come after them. SaveVectorField guards the
 * writer with an extension check and replaces the old file.
 */
#include "fields/files/KrdFile.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/files/FieldLoader.h"
#include "fields/system/FileIo.h"
#include "fields/system/GuardedWrite.h"
#include "fields/system/Paths.h"

#include "fields/system/CodePage.h"

#include <algorithm>
#include <cstring>

namespace marovane {

namespace {

constexpr std::size_t TagLength = 9;
// Four doubles of 8 bytes each, as read per streamline below.
constexpr std::size_t StreamlineRecordBytes = 32;

void ReadRecordingValues(VectorField& f, InputFile& in) {
    // The order of this list is the order in the file and matches the list in WriteKrd.
    // ColumnCount and RowCount must be set here before ReadArrays uses them.
    for (std::int32_t* value :
         {&f.ImageWidth, &f.ImageHeight, &f.InterrogationWidth, &f.InterrogationHeight,
          &f.GridStepX, &f.GridStepY, &f.GridOriginX, &f.GridOriginY, &f.PixelScale, &f.PulseDelay,
          &f.ColumnCount, &f.RowCount, &f.ValidVectorCount})
        *value = in.readInt32();
}

// Fields 5 to 9: the grid and the per-point arrays, each one block.
void ReadArrays(VectorField& f, InputFile& in) {
    if (f.ColumnCount < 1 || f.RowCount < 1) throw RunError(ErrSubscript);
    std::uint64_t points = std::uint64_t(f.ColumnCount) * std::uint64_t(f.RowCount);
    // Divided first: the byte count of a claimed grid can pass 64 bits and wrap to a few bytes.
    if (points > in.remaining() / (8 + 8 + 4)) throw RunError(ErrPastEndOfFile);
    // With the points bounded above, this sum cannot wrap. It adds the positions: a grid of 100 x
    // 50 needs 8 * 150 + 5000 * 20 = 101200 bytes. It is asked for before DimArrays allocates.
    in.require(8 * (std::uint64_t(f.ColumnCount) + f.RowCount) + points * (8 + 8 + 4));
    // The blocks below take their lengths from the arrays, so these must have their size first.
    f.DimArrays(f.ColumnCount, f.RowCount);
    in.readBlock(f.PosX.data(), f.PosX.size());
    in.readBlock(f.PosY.data(), f.PosY.size());
    in.readBlock(f.CompX.data(), f.CompX.count());
    in.readBlock(f.CompY.data(), f.CompY.count());
    in.readBlock(f.VecStatus.data(), f.VecStatus.count());
}

void ReadStreamlines(Program& program, InputFile& in) {
    VectorField& f = program.field;
    std::int32_t count = in.readInt32();
    f.StreamlineCount = count;
    if (count > MaxStreamlines) {
        f.StreamlineCount = MaxStreamlines;
        WriteLog(program, "!!! WARNUNG !!!\r\n");
        WriteLog(program, "    Es können nicht alle Stromlinien eingelesen werden!\r\n");
        program.run.RunHadProblems = true;
    }
    // A negative count reads no record here and skips none below.
    for (int k = 1; k <= std::min(count, MaxStreamlines); ++k) {
        f.StreamX(k) = in.readDouble();
        f.StreamY(k) = in.readDouble();
        f.StreamValue3(k) = in.readDouble();
        f.StreamValue4(k) = in.readDouble();
    }
    // The surplus records must be passed over, or the next count would be read from the middle of
    // streamline data. Two records too many skip 64 bytes.
    if (count > MaxStreamlines)
        in.skip(std::uint64_t(count - MaxStreamlines) * StreamlineRecordBytes);
    f.StreamlineCount2 = std::min(in.readInt32(), MaxStreamlines);
}

void ReadViewSettings(VectorField& f, InputFile& in) {
    f.UserScaleFactor = in.readDouble();
    for (int k = 1; k <= 9; ++k)
        f.ViewColor(k) = in.readInt32();
    // Seven 32-bit values that are not kept; WriteKrd fills their place with zeros.
    in.skip(7 * 4);
    f.PaletteMin = in.readDouble();
    f.PaletteAux = in.readDouble();
    f.PaletteMax = in.readDouble();
    // One bit per view part: 5 shows the header and the vector field but not the table.
    std::int32_t flags = in.readInt32();
    f.ShowHeader = flags & 1;
    f.ShowTable = flags & 2;
    f.ShowVectorField = flags & 4;
    for (int k = 1; k <= 3; ++k)
        f.ViewValue(k) = in.readDouble();
    f.ShowCoordSystem = StoredBool::FromRaw(in.readInt16());
    f.AspectRatio1to1 = StoredBool::FromRaw(in.readInt16());
    std::int32_t background = in.readInt32();
    // Any other number leaves the three background flags as they were.
    if (background >= 0 && background <= 2) {
        f.BackgroundNone = background == 0;
        f.BackgroundSwirl = background == 1;
        f.BackgroundVorticity = background == 2;
    }
}

// The counterpart of ReadKrdFile, value for value. The texts and the arrays go out in the order in
// which the reader takes them.
void WriteKrd(const VectorField& f, OutputFile& out) {
    out.write(KrdTag, TagLength);
    out.writeInt16(1);
    for (int k = 1; k <= 7; ++k)
        out.writeText(f.HeaderText(k));
    for (std::int32_t value :
         {f.ImageWidth, f.ImageHeight, f.InterrogationWidth, f.InterrogationHeight, f.GridStepX,
          f.GridStepY, f.GridOriginX, f.GridOriginY, f.PixelScale, f.PulseDelay, f.ColumnCount,
          f.RowCount, f.ValidVectorCount})
        out.writeInt32(value);
    out.writeBlock(f.PosX.data(), f.PosX.size());
    out.writeBlock(f.PosY.data(), f.PosY.size());
    out.writeBlock(f.CompX.data(), f.CompX.count());
    out.writeBlock(f.CompY.data(), f.CompY.count());
    out.writeBlock(f.VecStatus.data(), f.VecStatus.count());
    // Fills the four bytes that the reader skips after the arrays.
    out.writeInt32(0);
    out.writeDouble(f.CoordShiftX);
    out.writeDouble(f.CoordShiftY);
    // The stored raw 16-bit value goes out, not a 0 or 1 made from it; the reader takes it back
    // through FromRaw.
    out.writeInt16(f.GalileiAtPoint.raw);
    for (double value : {f.GalileiPointX, f.GalileiPointY, f.GalileiU, f.GalileiV})
        out.writeDouble(value);
    // Keeps the loop inside the streamline arrays. A negative count is still written as it is,
    // with no records after it, which is how ReadStreamlines reads it.
    int streamlines = std::clamp(f.StreamlineCount, 0, MaxStreamlines);
    out.writeInt32(f.StreamlineCount);
    for (int k = 1; k <= streamlines; ++k)
        for (double value : {f.StreamX(k), f.StreamY(k), f.StreamValue3(k), f.StreamValue4(k)})
            out.writeDouble(value);
    out.writeInt32(f.StreamlineCount2);
    out.writeDouble(f.UserScaleFactor);
    for (int k = 1; k <= 9; ++k)
        out.writeInt32(f.ViewColor(k));
    for (int k = 0; k < 7; ++k)
        out.writeInt32(0);
    for (double value : {f.PaletteMin, f.PaletteAux, f.PaletteMax})
        out.writeDouble(value);
    out.writeInt32((f.ShowHeader ? 1 : 0) | (f.ShowTable ? 2 : 0) | (f.ShowVectorField ? 4 : 0));
    for (int k = 1; k <= 3; ++k)
        out.writeDouble(f.ViewValue(k));
    out.writeInt16(f.ShowCoordSystem.raw);
    out.writeInt16(f.AspectRatio1to1.raw);
    // One number stands for three flags: vorticity wins over swirl, and 0 means neither is set.
    out.writeInt32(f.BackgroundVorticity ? 2 : f.BackgroundSwirl ? 1 : 0);
    out.writeText(f.FieldComment);
    out.writeInt32(-1);
}

} // namespace

ReadOutcome ReadKrdFile(Program& program, InputFile& in) {
    VectorField& f = program.field;
    char tag[TagLength];
    in.read(tag, TagLength);
    // Checked before anything is stored, so a file with another tag changes none of the field's
    // values here.
    if (std::memcmp(tag, KrdTag, TagLength) != 0) {
        WriteLog(program, "!!! FEHLER !!!\r\n");
        WriteLog(program, "    Dies ist keine gültige KRD-Datei!\r\n");
        return ReadOutcome::FormatError;
    }
    f.FieldType = in.readInt16();
    for (int k = 1; k <= 7; ++k)
        f.HeaderText(k) = in.readText();
    ReadRecordingValues(f, in);
    ReadArrays(f, in);
    in.skip(4);
    f.CoordShiftX = in.readDouble();
    f.CoordShiftY = in.readDouble();
    f.GalileiAtPoint = StoredBool::FromRaw(in.readInt16());
    f.GalileiPointX = in.readDouble();
    f.GalileiPointY = in.readDouble();
    f.GalileiU = in.readDouble();
    f.GalileiV = in.readDouble();
    ReadStreamlines(program, in);
    ReadViewSettings(f, in);
    f.FieldComment = in.readText();
    in.readInt32(); // end mark, not checked
    return ReadOutcome::Done;
}

void SaveVectorField(Program& program, const std::string& filePath) {
    WriteLog(program, "Datei speichern unter '" + filePath + "'... ");
    CreateFolders(filePath);
    // Compares the last four characters with the dot, in either case: "run.krd" passes. The
    // refusal comes before the deletion below, so an existing file with another extension stays.
    if (UpperAscii(RightChars(filePath, 4)) != ".KRD") {
        WriteLog(program, "!!! FEHLER !!!\r\n");
        WriteLog(program, "    Unbekanntes Dateiformat!\r\n");
        program.run.RunHadProblems = true;
        return;
    }
    DeleteFileQuietly(filePath);
    const VectorField& field = program.field;
    // "fertig" completes the log line begun above only if the guarded write reports success.
    if (WriteFileGuarded(program, WriterKind::FieldFile, filePath, OpenMode::Replace,
                         [&](OutputFile& out) { WriteKrd(field, out); }))
        WriteLog(program, "fertig\r\n");
}

} // namespace marovane
