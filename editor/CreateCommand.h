#pragma once
// "Befehl &einfügen": the user picks a command in the chooser and gives its parameters; the
// finished command goes before the selected line, or to the end when none is selected.
// Cancelling or a refused input creates no command.
#include <string>

namespace marovane {

struct MacroEditor;

// `directoryPath`: the folder list's folder, where the file dialogs open.
void cmdNewMacroEvent_Click(MacroEditor& editor, const std::string& directoryPath);

} // namespace marovane
