/*
 * Prepares RunState for a macro run and starts it. An empty selection or an empty macro is refused
 * with a message; otherwise names and folder are stored, the checks run, and RunMacro does the
 * work. True means that the run took place, even if it was stopped or had problems.
 */
#include "macro/StartRun.h"

#include "fields/Program.h"
#include "fields/system/Paths.h"
#include "macro/Checks.h"
#include "macro/RunLoop.h"

namespace marovane {

namespace {

void Refuse(Program& program, const char* text) {
    program.ui.messageBox({text, "Marovane", ui::Icon::Information, ui::Buttons::Ok});
}

} // namespace

std::string WorkFolderOf(const std::string& folder) {
    // File names are appended directly to this folder, so it must end in exactly one separator; a
    // root folder already does.
    if (!folder.empty() && folder.back() == PathSeparator) return folder;
    return folder + PathSeparator;
}

bool StartRun(Program& program, const std::string& folder,
              const std::vector<std::string>& selectedNames) {
    RunState& run = program.run;
    run.SelectedFileCount = static_cast<std::int32_t>(selectedNames.size());
    if (run.SelectedFileCount == 0) {
        Refuse(program, "Sie müssen mindestens eine Datei auswählen!");
        return false;
    }
    if (program.macro.count() == 0) {
        Refuse(program, "Sie müssen wenigstens einen Makrobefehl wählen!");
        return false;
    }
    // The array counts from 1 and the vector from 0, so name 1 comes from index 0.
    run.SelectedFileNames.dim(run.SelectedFileCount);
    for (std::int32_t i = 1; i <= run.SelectedFileCount; ++i)
        run.SelectedFileNames(i) = selectedNames[static_cast<std::size_t>(i - 1)];
    run.WorkFolder = WorkFolderOf(folder);
    // Receives nothing but Program, so names and folder have to be stored before this call.
    if (!CheckBeforeRun(program)) return false;
    RunMacro(program);
    return true;
}

} // namespace marovane
