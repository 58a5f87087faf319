#pragma once
// The macro run: every command of the macro applied to every selected file, with the progress
// window, the run log and the log window at the end.

namespace marovane {

struct Program;

// Runs the macro over the selected files. Expects what "&Start" ensures: at least one file and
// one command, WorkFolder set, the checks passed. Hides the main window and shows it again.
void RunMacro(Program& program);

// The question when the user closes the progress window. Yes sets StopRun and lets the window
// close (true); No keeps it open and the run goes on.
bool AskStopRun(Program& program);

} // namespace marovane
