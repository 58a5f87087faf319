#pragma once
// The values a macro run shares between the run loop, the loaders, the operations and writers.
#include "fields/Arrays.h"

#include <cstdint>
#include <string>

namespace marovane {

struct RunState {
    std::string WorkFolder; // ends in the folder separator once a run was started
    Array1<std::string> SelectedFileNames;
    std::int32_t SelectedFileCount = 0;
    bool StopRun = false;
    bool RunHadProblems = false;
    bool AbortFile = false;
};

} // namespace marovane
