/*
 * Decides whether a macro run may start by testing the selected files, then the files the macro
 * loads into the buffer, then the drive. The walk over the macro does two jobs: it looks for
 * buffer files and sums the KB the result files of one processed file may take. That sum decides
 * whether the CD test applies and, times the number of selected files, how much free space is
 * asked for. In the file and space questions Abort ends the whole check, Retry tests again and
 * Ignore moves on.
 */
#include "macro/Checks.h"

#include "fields/Additional.h"
#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/TrimBlanks.h"

#include <cstdint>

namespace marovane {

namespace {

constexpr const char* MacroErrorTitle = "Marovane  -  Fehler im Makro";
constexpr const char* NotOpenableLine =
    "' kann nicht geöffnet werden!\nDatei nicht vorhanden, beschädigt oder wird bereits verwendet.";

// Estimated KB per processed file of the commands that write result files.
std::int64_t EstimatedKb(std::int32_t id) {
    // Ids not listed add nothing, and so does the 0 that EventIdOf gives for a record without a
    // usable id.
    switch (id) {
    case 10001:
        return 90;
    case 10101:
        return 500;
    case 10102:
        return 50;
    case 10103:
        return 50;
    case 10104:
        return 10;
    case 10201:
        return 250;
    case 10202:
        return 300;
    case 10301:
        return 400;
    case 10302:
        return 50;
    default:
        return 0;
    }
}

// False when the user chose Abort; Retry tests again, Ignore goes on.
bool InsistOnFile(Program& program, const std::string& path, const std::string& textStart) {
    // The file is looked for again on each turn, so a Retry after it was put back leaves without
    // another box. Ignore returns true although the file is still absent.
    while (!FileExists(path)) {
        ui::Answer answer =
            program.ui.messageBox({textStart + TrimBlanks(path) + NotOpenableLine, MacroErrorTitle,
                                   ui::Icon::Exclamation, ui::Buttons::AbortRetryIgnore, 1});
        if (answer == ui::Answer::Abort) return false;
        if (answer != ui::Answer::Retry) return true;
    }
    return true;
}

bool SelectedFilesPresent(Program& program) {
    const RunState& run = program.run;
    // Names count from 1 and are joined to WorkFolder without a separator, so WorkFolder has to
    // end in one.
    for (int i = 1; i <= run.SelectedFileCount; ++i)
        if (!InsistOnFile(program, run.WorkFolder + run.SelectedFileNames(i), "Die Datei '"))
            return false;
    return true;
}

// Sums the estimate into `estimate` and checks every file that is loaded into the buffer.
bool BufferFilesPresent(Program& program, std::int64_t& estimate) {
    const MacroEventList& macro = program.macro;
    for (int p = 1; p <= macro.count(); ++p) {
        const MacroEvent& event = *macro.at(p);
        std::int32_t id = EventIdOf(event);
        // Added before the filter below, so that the writing commands count too: a macro with
        // 10001 and 10301 comes to 90 + 400 = 490 KB.
        estimate += EstimatedKb(id);
        if (id != 20002) continue;
        const MacroValue* fileName = event.find("FileName");
        // A record without the key goes on with an empty path instead of throwing as value()
        // would.
        std::string path = fileName ? ToText(*fileName) : std::string();
        if (!InsistOnFile(program, path, "Die in den Buffer einzuladende Datei '")) return false;
    }
    return true;
}

double FreeKb(const DriveQueries& queries, const std::string& drive) {
    return static_cast<double>(queries.freeBytes(drive)) / 1024.0;
}

std::string LowSpaceText(const std::string& drive, std::int64_t needed, double free) {
    return "Auf dem Laufwerk " + drive +
           ": ist eventuell zu wenig Speicherplatz frei!\n      Benötigt: " +
           TrimmedNumberText(static_cast<double>(needed)) +
           " KB  (etwa)\n      Vorhanden: " + TrimmedNumberText(free) +
           " KB\n\nWenn die zu speichernden Dateien keine alten Dateien ersetzen, sondern "
           "vollkommen neu angelegt werden, können eventuell nicht alle Dateien gespeichert "
           "werden!Sie sollten erst etwas Speicherplatz freimachen!";
}

bool EnoughSpace(Program& program, const DriveQueries& queries, const std::string& drive,
                 std::int64_t needed) {
    double free = FreeKb(queries, drive);
    while (free < static_cast<double>(needed)) {
        ui::Answer answer = program.ui.messageBox(
            {LowSpaceText(drive, needed, free), "Marovane  -  Wenig Festplattenspeicher",
             ui::Icon::Exclamation, ui::Buttons::AbortRetryIgnore, 1});
        if (answer == ui::Answer::Abort) return false;
        // Measured again before the answer is looked at, so that a Retry compares, and the next
        // box shows, the current figure.
        free = FreeKb(queries, drive);
        if (answer != ui::Answer::Retry) return true;
    }
    return true;
}

} // namespace

bool CheckBeforeRun(Program& program, const DriveQueries& queries) {
    if (!SelectedFilesPresent(program)) return false;
    std::int64_t estimate = 0;
    if (!BufferFilesPresent(program, estimate)) return false;
    // The drive of the work folder is the mount point that holds it.
    std::string drive = DriveOfFolder(program.run.WorkFolder);
    // With no mount point found, the folder itself stands in, so the queries still get a path.
    if (drive.empty()) drive = program.run.WorkFolder;
    // An estimate of 0 means that the macro holds none of the listed writers; such a macro may run
    // on files from a CD.
    if (estimate > 0 && queries.isCdRom(drive)) {
        program.ui.messageBox(
            {"Dateien, die sich auf einer CD befinden, können nicht bearbeitet werden!",
             MacroErrorTitle, ui::Icon::Exclamation, ui::Buttons::Ok, 1});
        return false;
    }
    // Three selected files at 490 KB ask for 1470 KB.
    return EnoughSpace(program, queries, drive, program.run.SelectedFileCount * estimate);
}

} // namespace marovane
