#include "macro/MacroFileMenu.h"

#include "fields/Paths.h"
#include "fields/Program.h"
#include "macro/MacroFile.h"

#include <optional>

namespace marovane {

namespace {

std::optional<std::string> AskForMacroFile(Program& program, const std::string& directoryPath,
                                           bool save) {
    ui::FileDialogRequest request;
    request.save = save;
    request.filter = MacroFileFilter;
    request.filterIndex = 1;
    request.initialDir = directoryPath;
    request.fileName = "";
    request.flags = ui::HideReadOnly | (save ? ui::OverwritePrompt : ui::FileMustExist);
    auto path = program.ui.fileDialog(request);
    if (!path || path->empty()) return std::nullopt;
    return ForceExtension(*path, MacroFileExtension);
}

} // namespace

void SaveMacroListFromMenu(Program& program, const std::string& directoryPath) {
    if (auto path = AskForMacroFile(program, directoryPath, true)) SaveMacroList(program, *path);
}

void OpenMacroListFromMenu(Program& program, const std::string& directoryPath) {
    if (auto path = AskForMacroFile(program, directoryPath, false)) LoadMacroList(program, *path);
}

} // namespace marovane
