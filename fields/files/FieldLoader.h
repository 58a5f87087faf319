#pragma once
// Loading the current field from a KRD, VEC or DAT file.
#include <string>

namespace marovane {

struct Program;
class InputFile;

// What a format reader tells the loader's frame.
enum class ReadOutcome { Done, FormatError };

// A format reader: reads the open file into program.field (after the load defaults). It logs its
// own format errors and returns FormatError; run-time errors are thrown as RunError.
using FieldReader = ReadOutcome (*)(Program& program, InputFile& file);

// The readers, one per extension (upper case). Defined where the readers live.
ReadOutcome ReadKrdFile(Program& program, InputFile& file);
ReadOutcome ReadDatFile(Program& program, InputFile& file);
ReadOutcome ReadVecFile(Program& program, InputFile& file);

// Opens the file and runs the reader with the reader reports: an open or read error, or a format
// error's common ending, is logged and sets AbortFile. True when the reader finished; the caller
// then completes the line with "fertig".
bool RunReaderGuarded(Program& program, FieldReader reader, const std::string& path);

// Logs the load, sets the load defaults, chooses the reader by extension; any failure sets
// AbortFile.
void LoadVectorField(Program& program, const std::string& filePath);

} // namespace marovane
