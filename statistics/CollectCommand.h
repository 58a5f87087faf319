#pragma once
// The macro command that appends the current field to a statistics collection.
#include <string>

namespace marovane {

struct Program;

// Appends the current field (components, validity mask, source path) to the collection
// `fileName`, creating the file when it is missing. Reports through the run log; any failure
// sets RunHadProblems, Cancel in the write-error box StopRun. The field is not changed.
void CollectVectorField(Program& program, const std::string& fileName);

} // namespace marovane
