/*
 * Loads a file into the current field. LoadVectorField sets the defaults and the path fields,
 * picks a reader by extension and passes it to RunReaderGuarded, which owns the open file and
 * turns refusals and exceptions into reports and a plain bool. The readers write straight into the
 * field, and nothing here restores its earlier content after a failure.
 */
#include "fields/files/FieldLoader.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/system/FileIo.h"
#include "fields/system/Paths.h"

#include <memory>
#include <new>
#include <string_view>

namespace marovane {

namespace {

struct ReaderEntry {
    std::string_view extension;
    FieldReader reader;
};

// One line per format; the reader of a new format plugs in here.
constexpr ReaderEntry Readers[] = {
    {"KRD", ReadKrdFile},
    {"DAT", ReadDatFile},
    {"VEC", ReadVecFile},
};

// The text after the last dot decides, in either case. A name without a dot is compared as a
// whole, so a file called "dat" counts as DAT.
FieldReader ReaderFor(const std::string& fileName) {
    auto dot = fileName.rfind('.');
    std::string extension =
        UpperAscii(dot == std::string::npos ? fileName : fileName.substr(dot + 1));
    for (const auto& entry : Readers)
        if (entry.extension == extension) return entry.reader;
    return nullptr;
}

} // namespace

bool RunReaderGuarded(Program& program, FieldReader reader, const std::string& path) {
    std::unique_ptr<InputFile> file;
    try {
        // Opening has a try block of its own because its errors get a different report from those
        // met while reading.
        file = std::make_unique<InputFile>(path);
    } catch (const RunError& error) {
        ReportReaderOpenError(program, error);
        return false;
    }
    try {
        ReadOutcome outcome = reader(program, *file);
        // The file object is destroyed before the outcome is reported, here and in each handler
        // below.
        file.reset();
        if (outcome == ReadOutcome::Done) return true;
        EndReaderFormatError(program);
    } catch (const RunError& error) {
        file.reset();
        ReportReadError(program, error);
    } catch (const std::bad_alloc&) {
        // Arrays are sized from numbers in the file, so a failed allocation is reported like a
        // read error; a length_error is treated the same way.
        file.reset();
        ReportReadError(program, RunError(ErrOutOfMemory));
    } catch (const std::length_error&) {
        file.reset();
        ReportReadError(program, RunError(ErrOutOfMemory));
    }
    return false;
}

void LoadVectorField(Program& program, const std::string& filePath) {
    VectorField& field = program.field;
    WriteLog(program, "Orginaldatei '" + filePath + "' einladen... ");
    SetLoadDefaults(field);
    field.FieldFilePath = filePath;
    field.FieldFolder = FolderOf(filePath);
    field.FieldFileName = FileNameOf(filePath);
    FieldReader reader = ReaderFor(field.FieldFileName);
    if (!reader) {
        WriteLog(program, ErrorMarker);
        WriteLog(program, "    Dieses Format ist unbekannt!\r\n");
        WriteLog(program, AbortLine);
        program.run.AbortFile = true;
        return;
    }
    if (RunReaderGuarded(program, reader, filePath)) WriteLog(program, "fertig\r\n");
}

} // namespace marovane
