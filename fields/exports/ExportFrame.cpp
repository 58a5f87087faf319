/*
 * Runs an export from its opening log entry to its closing one, with the caller supplying the
 * layout that writes the content.
 */
#include "fields/exports/ExportFrame.h"

#include "fields/Additional.h"
#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/system/GuardedWrite.h"

namespace marovane {

void WriteTextLine(OutputFile& file, const std::string& line) {
    file.writeChars(line);
    file.write(CrLf, 2);
}

void RunExport(Program& program, const std::string& title, const std::string& filePath,
               ExportPreparation prepare, const ExportLayout& layout) {
    // The title must end with an opening quote, which the text after the path closes.
    WriteLog(program, title + filePath + "' exportieren... ");
    CreateFolders(filePath);
    // Must precede the writing, because the layout reads the recomputed values.
    if (prepare) prepare(program);
    if (WriteFileGuarded(program, WriterKind::Export, filePath, OpenMode::Replace, layout))
        WriteLog(program, std::string("fertig") + CrLf);
}

} // namespace marovane
