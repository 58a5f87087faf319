#pragma once
// Which controls of the fault-vector criteria dialog can be used, given what is ticked and which
// compare vector is chosen. The dialog applies it after every change, the caller's presets
// included, so its controls never contradict the criteria.
namespace marovane {

enum class CompareVector { LocalMiddle = 1, AllMiddle = 2, Median = 3, UserVector = 4 };

struct FaultVectorCriteria {
    bool absDeviation = false;
    bool absInterval = false;
    bool dirDeviation = false;
    bool xComp = false;
    bool yComp = false;
    CompareVector compareWith = CompareVector::LocalMiddle;
};

struct FaultVectorEnabling {
    bool absDeviation = false; // the limit of the magnitude deviation with its labels
    bool absInterval = false;  // the magnitude interval: its options, bounds and labels
    bool dirDeviation = false;
    bool xComp = false;
    bool yComp = false;
    bool compareGroup = false; // the compare-vector frame and its four options
    bool localMiddle = false;  // the window-size lists of the local mean
    bool median = false;       // the window-size lists of the median
    bool userVector = false;   // the components of the user's vector
    bool logicalAndOr = false; // the AND/OR frame and its options
    bool ok = false;
};

// The number of ticked criteria (0 to 5).
int TickedCriteria(const FaultVectorCriteria& criteria);

FaultVectorEnabling EnablingFor(const FaultVectorCriteria& criteria);

} // namespace marovane
