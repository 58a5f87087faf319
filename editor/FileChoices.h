#pragma once
// The file choices of the commands that name a file: the buffer's field file (20002), the
// maxima file of the vortex-centre search (40002) and the statistics collection (60001).
#include "ui/CommonDialog.h"

#include <string>

namespace marovane {

struct Program;

inline constexpr const char* FieldFileFilter =
    "Alle Dateien (*.*)|*.*|Vektorfelder (*.krd;*.vec;*.dat)|*.krd;*.vec;*.dat";
inline constexpr const char* MaximaFileFilter = "Textdatei (*.txt)|*.txt|";
// The commands list the collection filter with a closing "|", the statistics menu without.
inline constexpr const char* CollectionCommandFilter = "Statistik-Kollektion (*.col)|*.col|";

// Each choice sets the dialog's filter, filter index and flags (file name and folder are the
// caller's) and shows it.
// The buffer's field file: false on Cancel or a refused extension (reported).
bool ChooseFieldFile(Program& program, CommonDialog& dialog);
// The maxima file: Cancel leaves an empty FileName, which means no text file.
void ChooseMaximaFile(Program& program, CommonDialog& dialog);
// The collection of the collect command: Refused after a reported refusal or a declined question.
enum class FileChoice { Chosen, Cancelled, Refused };
FileChoice ChooseCollectionFile(Program& program, CommonDialog& dialog);

// A stored path as the save dialog's folder and name: the folder before the last separator,
// the name after it without its extension.
struct SplitPath {
    std::string folder, name;
};
SplitPath SplitStoredPath(const std::string& path);
void PresetFromStoredPath(CommonDialog& dialog, const std::string& storedPath);

// The path ends in ".dat", ".krd" or ".vec" (in any case); otherwise the refusal is reported.
bool AcceptFieldFile(Program& program, const std::string& path);
// The path ends in ".col" (in any case); otherwise the refusal is reported.
bool AcceptCollectionExtension(Program& program, const std::string& path);
// An existing collection is appended to, never overwritten: the user confirms that, and a
// read-only collection gets its attribute cleared when the user agrees. False when the user
// declined or the attribute could not be read or cleared (reported).
bool AcceptExistingCollection(Program& program, const std::string& path);

} // namespace marovane
