#pragma once
// The reports that the field readers and the file writers share.
#include "fields/RunError.h"

#include <string>

namespace marovane {

struct Program;

// "    " description "   (Fehler-Nr. " number ")" CR LF
std::string ErrorDetail(const RunError& error);

inline constexpr const char* AbortLine =
    "    Die Bearbeitung der aktuellen Datei wird abgebrochen!\r\n";
inline constexpr const char* ErrorMarker = "!!! FEHLER !!!\r\n";
inline constexpr const char* WarningMarker = "!!! WARNUNG !!!\r\n";

// Reader reports; both end with the abort line and set AbortFile.
void ReportReaderOpenError(Program& program, const RunError& error);
void ReportReadError(Program& program, const RunError& error);
// The common ending after a reader's own format error: abort line as a piece, AbortFile.
void EndReaderFormatError(Program& program);

// The writers that share the write reports.
enum class WriterKind { FieldFile, Export, Collection, Maxima };

void ReportWriterOpenError(Program& program, WriterKind kind, const RunError& error);
// The box for disk full (61) and too many files (67). True: retry the failed write. Cancel
// sets StopRun. Other errors: false without a box.
bool AskRetryWrite(Program& program, const RunError& error);
// The write-error report after the file was closed; sets RunHadProblems.
void ReportWriteError(Program& program, WriterKind kind, const std::string& path,
                      const RunError& error);
// Whether a writer of this kind deletes a file whose writing failed.
bool DeletesFailedFile(WriterKind kind);

} // namespace marovane
