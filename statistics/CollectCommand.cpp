#include "statistics/CollectCommand.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/system/GuardedWrite.h"
#include "statistics/Collection.h"

namespace marovane {

namespace {

enum class Refusal { None, NotMarovane, OtherGrid };

// An existing collection must carry the magic and the field's grid size; `count` receives its
// entry count.
Refusal CheckExisting(const std::string& path, const VectorField& f, std::int32_t& count) {
    CollectionReader reader(path);
    if (!reader.readMagic()) return Refusal::NotMarovane;
    CollectionHeader header = reader.readHeader();
    if (header.columns != f.ColumnCount || header.rows != f.RowCount) return Refusal::OtherGrid;
    // The new entry goes behind the counted ones: a count the file does not hold would place it
    // far beyond the file's end and grow the file to whatever the count claims.
    if (header.entryCount > 0 &&
        EntryOffset(header.recordLength(), std::int64_t(header.entryCount) + 1) >
            std::int64_t(reader.length()))
        throw RunError(ErrPastEndOfFile);
    count = header.entryCount;
    return Refusal::None;
}

// The arrays must hold the grid that ColumnCount and RowCount name, or the entry would be cut.
void RequireConsistentField(const VectorField& f) {
    std::size_t points = std::size_t(f.ColumnCount) * std::size_t(f.RowCount);
    if (f.ColumnCount < 1 || f.RowCount < 1 || f.PosX.size() < f.ColumnCount ||
        f.PosY.size() < f.RowCount || f.CompX.count() != points || f.CompY.count() != points ||
        f.VecStatus.count() != points)
        throw RunError(ErrSubscript);
}

CollectionHeader NewHeader(const VectorField& f) {
    CollectionHeader header;
    header.columns = f.ColumnCount;
    header.rows = f.RowCount;
    header.firstX = f.PosX(1);
    header.lastX = f.PosX(f.ColumnCount);
    header.firstY = f.PosY(1);
    header.lastY = f.PosY(f.RowCount);
    return header;
}

ValidMask MaskOf(const VectorField& f) {
    ValidMask mask(f.ColumnCount, f.RowCount);
    for (int j = 1; j <= f.RowCount; ++j)
        for (int i = 1; i <= f.ColumnCount; ++i)
            if (IsValidStatus(f.VecStatus(i, j))) mask.set(i, j);
    return mask;
}

// Writes entry count + 1 behind the counted entries, then the new count. The count goes last,
// so a failed append leaves a collection of complete entries.
void AppendEntry(OutputFile& file, const VectorField& f, std::int32_t count) {
    std::int64_t recordLength = RecordLength(f.ColumnCount, f.RowCount);
    std::int64_t points = std::int64_t(f.ColumnCount) * f.RowCount;
    if (count < 0 || !FitsCollectionRange(16 * points) ||
        !FitsCollectionRange(EntryOffset(recordLength, std::int64_t(count) + 2)))
        throw RunError(ErrOverflow);
    file.seek(std::uint64_t(EntryOffset(recordLength, std::int64_t(count) + 1)));
    file.writeChars(SourceNameField(f.FieldFilePath));
    file.writeBlock(f.CompX.data(), f.CompX.count());
    file.writeBlock(f.CompY.data(), f.CompY.count());
    ValidMask mask = MaskOf(f);
    file.write(mask.data(), mask.size());
    file.seek(EntryCountOffset);
    file.writeInt32(count + 1);
}

// Appends the field to the open collection; `count` receives the entry count before it. A
// refusal leaves the file as it was.
Refusal Append(OutputFile& file, const std::string& path, bool existed, const VectorField& f,
               std::int32_t& count) {
    if (existed) {
        Refusal refusal = CheckExisting(path, f, count);
        if (refusal != Refusal::None) return refusal;
    }
    RequireConsistentField(f);
    if (!existed) WriteCollectionHeader(file, NewHeader(f));
    AppendEntry(file, f, count);
    return Refusal::None;
}

void ReportRefusal(Program& program, Refusal refusal) {
    WriteLog(program, ErrorMarker);
    WriteLog(program, refusal == Refusal::NotMarovane
                          ? "    COL-Datei ist nicht von Marovane!\r\n"
                          : "    Anzahl der Vektoren stimmt nicht überein!\r\n");
    program.run.RunHadProblems = true;
}

} // namespace

void CollectVectorField(Program& program, const std::string& fileName) {
    WriteLog(program, "Vektorfeld für Statistik sammeln in '" + fileName + "'... ");
    bool existed = FileExists(fileName);
    if (!existed) CreateFolders(fileName);
    const VectorField& f = program.field;
    Refusal refusal = Refusal::None;
    std::int32_t count = 0;
    bool done = WriteFileGuarded(
        program, WriterKind::Collection, fileName, OpenMode::ReadWrite,
        [&](OutputFile& file) { refusal = Append(file, fileName, existed, f, count); });
    if (!done) return;
    if (refusal != Refusal::None) {
        ReportRefusal(program, refusal);
        return;
    }
    WriteLog(program, std::string("fertig") + CrLf);
    WriteLog(program, "    Zahl der in der Kollektion '" + fileName +
                          "' gesammelten Dateien: " + TrimmedNumberText(count + 1) + CrLf);
}

} // namespace marovane
