/*
 * Puts the file dialog in front of saving and loading a macro. Both menu functions share one
 * dialog routine and go on only when it returns a path; an empty optional means that the user
 * cancelled.
 */
#include "macro/MacroFileMenu.h"

#include "fields/Program.h"
#include "fields/system/Paths.h"
#include "macro/MacroFile.h"

#include <optional>

namespace marovane {

namespace {

std::optional<std::string> AskForMacroFile(Program& program, const std::string& directoryPath,
                                           bool save) {
    CommonDialog& dialog = program.commonDialog;
    // The dialog object belongs to Program and is used again for each call, so its properties are
    // set anew; without this the name chosen last time would still be there.
    dialog.Filter = MacroFileFilter;
    dialog.FilterIndex = 1;
    dialog.InitDir = directoryPath;
    dialog.FileName = "";
    dialog.Flags = cdlOFNHideReadOnly | (save ? cdlOFNOverwritePrompt : cdlOFNFileMustExist);
    if (!(save ? dialog.ShowSave(program.ui) : dialog.ShowOpen(program.ui))) return std::nullopt;
    return ForceExtension(dialog.FileName, MacroFileExtension);
}

} // namespace

void SaveMacroListFromMenu(Program& program, const std::string& directoryPath) {
    if (auto path = AskForMacroFile(program, directoryPath, true)) SaveMacroList(program, *path);
}

void OpenMacroListFromMenu(Program& program, const std::string& directoryPath) {
    if (auto path = AskForMacroFile(program, directoryPath, false)) LoadMacroList(program, *path);
}

} // namespace marovane
