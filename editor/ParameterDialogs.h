#pragma once
// What the macro editor asks through its windows: the command chooser and the parameter
// dialogs. Each call builds its window afresh (the chooser excepted, which keeps its state),
// presets it, shows it modally and returns what the user entered, or nothing on Cancel.
#include <cstdint>
#include <optional>
#include <string>

namespace marovane {

struct PrefixPostfixTexts {
    std::string prefix, postfix;
    bool operator==(const PrefixPostfixTexts&) const = default;
};

// The controls of the fault-vector criteria dialog, as the command stores them: check boxes
// as 0 or 1, option buttons as chosen or not, texts as typed, list entries 0-based.
struct FaultVectorSettings {
    std::int16_t chkAbsDeviation = 0;
    std::string txtAbsDeviation;
    std::int16_t chkAbsInterval = 0;
    bool optAbsIntOut = false;
    std::string txtAbsIntMin, txtAbsIntMax;
    std::int16_t chkDirDeviation = 0;
    std::string txtDirDeviation;
    std::int16_t chkXComp = 0;
    bool optXCompIntOut = false;
    std::string txtXCompIntMin, txtXCompIntMax;
    std::int16_t chkYComp = 0;
    bool optYCompIntOut = false;
    std::string txtYCompIntMin, txtYCompIntMax;
    std::int16_t compareVectorType = 2; // 1 local mean, 2 mean of all, 3 median, 4 user vector
    std::int16_t cboLocalMiddleX = 0, cboLocalMiddleY = 0, cboMedianX = 0, cboMedianY = 0;
    std::string txtUserVectorX, txtUserVectorY;
    bool logicalOr = false;
    bool operator==(const FaultVectorSettings&) const = default;
};

struct MirrorSettings {
    std::int16_t chkPosX = 0, chkPosY = 0;
    bool operator==(const MirrorSettings&) const = default;
};

struct TrafoTexts {
    std::string fakX, fakY, deltaX, deltaY, fakVecX, fakVecY;
    bool operator==(const TrafoTexts&) const = default;
};

struct VectorComponents {
    double xComp = 0, yComp = 0;
    bool operator==(const VectorComponents&) const = default;
};

class ParameterDialogs {
  public:
    virtual ~ParameterDialogs() = default;

    // The command chooser: the key ("K" + command id) of the command taken.
    virtual std::optional<std::string> ChooseMacroEvent() = 0;
    virtual std::optional<PrefixPostfixTexts> PrefixPostfix(const PrefixPostfixTexts& preset) = 0;
    // Without a preset the dialog keeps its designed state, its window-size lists at the
    // default entry.
    virtual std::optional<FaultVectorSettings>
    FaultVectors(const std::optional<FaultVectorSettings>& preset) = 0;
    virtual std::optional<MirrorSettings>
    MirrorOptions(const std::optional<MirrorSettings>& preset) = 0;
    // The texts are preset in the order fakX, fakY, deltaX, deltaY, fakVecX, fakVecY, so that
    // the stored vector factors replace the copies of the coordinate factors.
    virtual std::optional<TrafoTexts> XYTrafo(const std::optional<TrafoTexts>& preset) = 0;
    virtual std::optional<VectorComponents> EditVector(const std::string& caption,
                                                       const VectorComponents& preset) = 0;
};

} // namespace marovane
