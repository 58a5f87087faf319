#pragma once
// "&Start" of the main window (cmdOk_Click) up to the end of the run.
#include <string>
#include <vector>

namespace marovane {

struct Program;

// The file list's folder as WorkFolder: ending in exactly one folder separator.
std::string WorkFolderOf(const std::string& folder);

// The selection (bare names in list order) and the macro are checked, the run state is set,
// CheckBeforeRun and RunMacro follow. True when the run took place: the window then re-reads its
// folder and file lists.
bool StartRun(Program& program, const std::string& folder,
              const std::vector<std::string>& selectedNames);

} // namespace marovane
