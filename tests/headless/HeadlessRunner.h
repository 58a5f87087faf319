#pragma once
// The headless runner of the acceptance tests: what "&Start" does once the files are selected,
// with message boxes written to a stream and answered from the command line.
//
//   marovane-headless run MACRO.mak FOLDER FILE... [--answer BUTTON]... [--pieces OUT.jsonl]
#include <ostream>
#include <string>
#include <vector>

namespace marovane::headless {

enum ExitCode : int { RunTookPlace = 0, BadArguments = 2, RunRefused = 3 };

// `arguments` without the program's own name. Boxes and problems go to `err`.
int RunHeadless(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace marovane::headless
