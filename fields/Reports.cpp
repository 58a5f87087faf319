/*
 * Turns run errors into German log text and into the flags that steer the run. Reader failures set
 * AbortFile, writer failures set RunHadProblems, and a declined retry sets StopRun. Nothing is
 * thrown here, so control returns to the caller, which has to act on the flags and results.
 */
#include "fields/Reports.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"

namespace marovane {

// Builds one indented line with its own line end; error number 6 ends it with "(Fehler-Nr. 6)",
// since the trimmed form has no leading blank.
std::string ErrorDetail(const RunError& error) {
    return "    " + error.description() + "   (Fehler-Nr. " + TrimmedNumberText(error.number()) +
           ")\r\n";
}

void ReportReaderOpenError(Program& program, const RunError& error) {
    WriteLog(program, std::string(ErrorMarker) +
                          "    Die aktuelle Datei kann nicht geöffnet werden, da folgender Fehler "
                          "aufgetreten ist:\r\n" +
                          ErrorDetail(error) + AbortLine);
    program.run.AbortFile = true;
}

void ReportReadError(Program& program, const RunError& error) {
    WriteLog(program, std::string(ErrorMarker) +
                          "    Während des Einlesens dieser Datei ist folgender Fehler "
                          "aufgetreten:\r\n" +
                          ErrorDetail(error) + AbortLine);
    program.run.AbortFile = true;
}

// Logs just the closing line, without marker or error detail, so the caller has to log the cause
// beforehand.
void EndReaderFormatError(Program& program) {
    WriteLog(program, AbortLine);
    program.run.AbortFile = true;
}

void ReportWriterOpenError(Program& program, WriterKind kind, const RunError& error) {
    std::string text;
    switch (kind) {
    case WriterKind::Export:
        text = "    Die aktuelle Datei kann nicht gespeichert werden, da folgender Fehler beim "
               "Öffnen aufgetreten ist:";
        break;
    case WriterKind::Maxima:
        text = "    Gefundene Maxima können nicht gespeichert werden, da beim Öffnen folgender "
               "Fehler aufgetreten ist:";
        break;
    // Covers field files as well as any other kind without a wording of its own.
    default:
        text = "    Die aktuelle Datei kann nicht gespeichert werden, da beim Öffnen folgender "
               "Fehler aufgetreten ist:";
    }
    text += std::string(CrLf) + ErrorDetail(error);
    // WriteLog picks one format per piece. An export error is a single piece and looks the same
    // throughout, while for the other kinds the marker and the text are formatted separately.
    if (kind == WriterKind::Export) {
        WriteLog(program, ErrorMarker + text);
    } else {
        WriteLog(program, ErrorMarker);
        WriteLog(program, text);
    }
    program.run.RunHadProblems = true;
}

bool AskRetryWrite(Program& program, const RunError& error) {
    ui::MessageBoxRequest box;
    box.title = "Marovane  -  Fehler beim Schreiben";
    box.icon = ui::Icon::Exclamation;
    box.buttons = ui::Buttons::RetryCancel;
    box.defaultButton = 1;
    if (error.number() == ErrDiskFull)
        box.text = "Fehler: Der Datenträger ist voll!\nVersuchen Sie mehr Speicherplatz frei "
                   "zu machen!";
    else if (error.number() == ErrTooManyFiles)
        box.text = "Fehler: Es sind zu viele Dateien gleichzeitig geöffnet!\nVersuchen Sie "
                   "einige Dateien in anderen Anwendungen zu schließen!";
    else
        return false;
    // Retry returns true and changes no state; any other answer also stops the run, so StopRun
    // tells a refusal from an error that was never asked about.
    if (program.ui.messageBox(box) == ui::Answer::Retry) return true;
    program.run.StopRun = true;
    return false;
}

void ReportWriteError(Program& program, WriterKind kind, const std::string& path,
                      const RunError& error) {
    WriteLog(program, ErrorMarker);
    std::string start = kind == WriterKind::Maxima ? "    In die Datei '" : "    Die Datei '";
    WriteLog(program, start + path +
                          "' kann nicht gespeichert werden, da während des Schreibens folgender "
                          "Fehler aufgetreten ist:\r\n" +
                          ErrorDetail(error));
    program.run.RunHadProblems = true;
}

// Only answers the question and removes nothing itself; Maxima is among the kinds that give false.
bool DeletesFailedFile(WriterKind kind) {
    return kind == WriterKind::FieldFile || kind == WriterKind::Export;
}

} // namespace marovane
