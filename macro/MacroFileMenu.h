#pragma once
// The "&Datei" menu: the file dialog for a macro file, then saving or loading it.
#include <string>

namespace marovane {

struct Program;

inline constexpr const char* MacroFileFilter = "Marovane-Makro (*.mak)|*.mak";

// "M&akro speichern": the save dialog in `directoryPath`, the chosen path with ".mak" forced,
// then SaveMacroList. Cancel ends without a message.
void SaveMacroListFromMenu(Program& program, const std::string& directoryPath);
// "&Makro öffnen": the open dialog (the file must exist), ".mak" forced, then LoadMacroList.
void OpenMacroListFromMenu(Program& program, const std::string& directoryPath);

} // namespace marovane
