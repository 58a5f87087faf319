/*
 * Derives the usable controls of the fault-vector dialog from its criteria alone. No state is
 * kept, so the result can be computed afresh after each change.
 */
#include "editor/FaultVectorEnabling.h"

namespace marovane {

// Each ticked box counts as 1: absInterval and xComp together give 2.
int TickedCriteria(const FaultVectorCriteria& c) {
    return int(c.absDeviation) + int(c.absInterval) + int(c.dirDeviation) + int(c.xComp) +
           int(c.yComp);
}

FaultVectorEnabling EnablingFor(const FaultVectorCriteria& c) {
    FaultVectorEnabling e;
    e.absDeviation = c.absDeviation;
    e.absInterval = c.absInterval;
    e.dirDeviation = c.dirDeviation;
    e.xComp = c.xComp;
    e.yComp = c.yComp;
    // Only the two deviation criteria compare with a vector.
    e.compareGroup = c.absDeviation || c.dirDeviation;
    // Both conditions are needed: with only xComp ticked, the lists stay disabled whatever vector
    // is chosen.
    e.localMiddle = e.compareGroup && c.compareWith == CompareVector::LocalMiddle;
    e.median = e.compareGroup && c.compareWith == CompareVector::Median;
    e.userVector = e.compareGroup && c.compareWith == CompareVector::UserVector;
    const int ticked = TickedCriteria(c);
    // AND/OR needs two criteria to combine, OK only one.
    e.logicalAndOr = ticked >= 2;
    e.ok = ticked >= 1;
    return e;
}

} // namespace marovane
