#pragma once
// Filling the invalid vectors of the current field from their valid neighbours.

namespace marovane {

struct Program;

// Fills every invalid point with the mean of the valid vectors of its 3 x 3 block, pass by pass
// from the edges of each gap inwards. Filled points end with status 3. Gaps without any reachable
// valid neighbour stay invalid and are reported; that sets RunHadProblems.
void InterpolateInvalidVectors(Program& program);

} // namespace marovane
