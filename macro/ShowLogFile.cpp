/*
 * Carries out saving and printing for the log window. Saving builds the whole RTF text in memory,
 * writes it in one call and reports the outcome in a message box; printing passes the log on to
 * the Ui.
 */
#include "macro/ShowLogFile.h"

#include "fields/Program.h"
#include "fields/TrimBlanks.h"
#include "fields/system/FileIo.h"
#include "ui/RtfWriter.h"

namespace marovane {

namespace {

constexpr const char* SaveTitle = "Log-Datei speichern";

void WriteRtfFile(const std::string& path, const std::string& rtf) {
    // Opened outside the try block: when opening fails, the handler below does not run and no
    // existing file is deleted.
    OutputFile file(path, OpenMode::Replace);
    try {
        file.write(rtf.data(), rtf.size());
        file.close();
    } catch (const RunError&) {
        file.abandon();
        DeleteFileQuietly(path); // a half-written RTF file would not open
        // Passes the original error on to SaveLogFile, which shows its description and number.
        throw;
    }
}

} // namespace

void SaveLogFile(Program& program) {
    std::string path = program.run.WorkFolder + LogRtfName;
    try {
        WriteRtfFile(path, ui::RtfDocument(program.log.pieces()));
    } catch (const RunError& error) {
        program.ui.messageBox({"Die Datei '" + TrimBlanks(path) +
                                   "' kann nicht gespeichert werden:\n" + error.description() +
                                   "   (Fehler-Nr. " + std::to_string(error.number()) + ")",
                               SaveTitle, ui::Icon::Exclamation, ui::Buttons::Ok});
        return;
    }
    program.ui.messageBox({"Datei gespeichert unter '" + TrimBlanks(path) + "'", SaveTitle,
                           ui::Icon::Information, ui::Buttons::Ok});
}

void PrintLogFile(Program& program, bool viewHasSelection) {
    program.ui.printLog(program.log, viewHasSelection);
}

} // namespace marovane
