/*
 * Turns failed file calls into the numbered errors that readers and writers throw. ErrnoError
 * passes an errno and its path through ErrnoToRunError to get a number, and the one-argument
 * RunError constructor looks up the German text for it. Nothing is thrown here: ErrnoError returns
 * the error and leaves the throw to its caller.
 */
#include "fields/RunError.h"

#include "fields/system/Paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace marovane {

std::string ErrorDescription(int number) {
    switch (number) {
    case 5:
        return "Unzulässiger Prozeduraufruf oder ungültiges Argument";
    case 6:
        return "Überlauf";
    case 7:
        return "Nicht genügend Speicher";
    case 9:
        return "Index außerhalb des gültigen Bereichs";
    case 11:
        return "Division durch Null";
    case 52:
        return "Dateiname oder -nummer falsch";
    case 53:
        return "Datei nicht gefunden";
    case 57:
        return "Fehler bei Geräte-E/A";
    case 61:
        return "Datenträger voll";
    case 62:
        return "Einlesen hinter Dateiende";
    case 67:
        return "Zu viele Dateien";
    case 70:
        return "Zugriff verweigert";
    case 75:
        return "Fehler beim Zugriff auf Pfad/Datei";
    case 76:
        return "Pfad nicht gefunden";
    case 32755:
        return "Abbrechen gewählt";
    default:
        // Shared by every number without a case, so the text alone does not identify such an
        // error.
        return "Anwendungs- oder objektdefinierter Fehler";
    }
}

RunError::RunError(int number)
    : std::runtime_error(ErrorDescription(number)), number_(number),
      description_(ErrorDescription(number)) {}

// The base class copies the description before the member takes it over by move; bases are
// initialised first, so what() and description() hold the same text.
RunError::RunError(int number, std::string description, std::string source)
    : std::runtime_error(description), number_(number), description_(std::move(description)),
      source_(std::move(source)) {}

int ErrnoToRunError(int errnoValue, const std::string& path) {
    switch (errnoValue) {
    case ENOENT: {
        std::string folder = FolderOf(path);
        struct stat info {};
        // An empty folder part skips the check and gives 53. A folder name that belongs to
        // something other than a directory counts as missing, giving 76.
        if (!folder.empty() && (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
            return ErrPathNotFound;
        return ErrFileNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ErrPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrDiskFull;
    case EMFILE:
    case ENFILE:
        return ErrTooManyFiles;
    case ENOMEM:
        return ErrOutOfMemory;
    case EINVAL:
        return ErrInvalidArgument;
    case EIO:
        return 57;
    default:
        return ErrPathFileAccess; // EACCES, EPERM, EROFS, EISDIR, EBUSY, ...
    }
}

RunError ErrnoError(int errnoValue, const std::string& path) {
    return RunError(ErrnoToRunError(errnoValue, path));
}

} // namespace marovane
