/*
 * Resizes an existing file through a write-only descriptor and returns nothing: a failure reaches
 * the user as a box, not the caller.
 */
#include "fields/system/FileSize.h"

#include "fields/Program.h"

#include <fcntl.h>
#include <unistd.h>

namespace marovane {

namespace {

void FailureBox(Program& program, const char* text) {
    program.ui.messageBox({text, "Schwerer Fehler", ui::Icon::Critical, ui::Buttons::Ok, 1});
}

} // namespace

void SetFileSize(Program& program, const std::string& path, std::int32_t newSize) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC); // existing files only
    if (fd < 0) {
        FailureBox(program, "Fehler beim Öffnen der Datei zum Einstellen der neuen Dateigröße!");
        return;
    }
    // A negative size is turned away before ftruncate, so the file keeps its length; the
    // descriptor is already open and has to be closed on this way out too.
    if (newSize < 0) {
        FailureBox(program, "Fehler beim Positionieren des Dateizeigers!");
        if (::close(fd) != 0)
            FailureBox(program, "Fehler beim Schließen der Datei nach dem Versuch den "
                                "Dateizeiger zu setzen!");
        return;
    }
    // Growing fills with zero bytes: a 10-byte file set to 16 gains six zeros.
    if (::ftruncate(fd, newSize) != 0) {
        FailureBox(program, "Fehler beim Setzen des neuen Dateiendes!");
        ::close(fd);
        return;
    }
    if (::close(fd) != 0)
        FailureBox(program,
                   "Fehler beim Schließen der Datei nach dem Setzen der neuen Dateigröße!");
}

} // namespace marovane
