/*
 * Turns the current macro record into a call of the operation its id stands for. PerformMacroEvent
 * takes the id from the record and Perform looks it up in stages: the writers of result files, the
 * operations without parameters, the switch for commands with their own keys, and last the view
 * settings. Parameters come from the record by key, and a missing key or an unusable whole number
 * leaves Perform as an exception. PerformMacroEvent catches these two, logs the command as skipped
 * and returns normally, so the caller can go on with the next record.
 */
#include "macro/Dispatch.h"

#include "fields/LogFile.h"
#include "fields/Program.h"
#include "fields/Reports.h"
#include "fields/exports/ScalarExports.h"
#include "fields/exports/VectorExports.h"
#include "fields/files/BufferLoader.h"
#include "fields/files/KrdFile.h"
#include "fields/operations/BufferArithmetic.h"
#include "fields/operations/FaultVectors.h"
#include "fields/operations/Filters.h"
#include "fields/operations/Interpolation.h"
#include "fields/operations/SwirlVorticity.h"
#include "fields/operations/Transformations.h"
#include "fields/operations/VortexCenters.h"
#include "fields/system/Paths.h"
#include "macro/EventText.h"
#include "macro/ViewSettings.h"
#include "statistics/CollectCommand.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace marovane {

namespace {

using Writer = void (*)(Program&, const std::string&);

// One command that writes a file; `extension` includes its dot, because ResultPath appends it as
// it stands.
struct ResultCommand {
    std::int32_t id;
    Writer writer;
    const char* extension;
};

// The ids here are the ones EstimatedKb in macro/Checks.cpp gives a size for. A writer added here
// needs an estimate there too, or the space test counts it as 0 KB. Its text comes from the
// catalogue in macro/EventText.cpp.
constexpr ResultCommand ResultCommands[] = {
    {10001, SaveVectorField, ".krd"},
    {10101, ExportVectorFieldTessaril, ".txt"},
    {10102, ExportSwirlingStrengthSquaredTessaril, ".txt"},
    {10103, ExportVorticityTessaril, ".txt"},
    {10104, ExportVelocityProfileTessaril, ".txt"},
    {10201, ExportSwirlingStrengthTecPlot, ".txt"},
    {10202, ExportVorticityTecPlot, ".txt"},
    {10301, ExportVectorFieldMatlab, ".csv"},
    {10302, ExportSwirlingStrengthSquaredMatlab, ".csv"},
};

using FieldOperation = void (*)(Program&);

struct PlainCommand {
    std::int32_t id;
    FieldOperation operation;
};

// These operations get the program alone, so their record is never searched for parameters and
// cannot lack one. 20002 is absent because it needs a file name; it is handled in
// PerformWithParameters.
constexpr PlainCommand PlainCommands[] = {
    {20001, CopyFieldToBuffer},       {20003, UseBufferAsMask},
    {20004, AddBufferToField},        {20005, SubtractBufferFromField},
    {20006, SubtractFieldFromBuffer}, {40001, InterpolateInvalidVectors},
    {40101, RectangleFilter3x3},      {40102, RectangleFilter5x5},
    {40103, GaussFilter3x3},          {40104, GaussFilter5x5},
    {40105, MakeVelocityProfile},     {50106, FindOptimalPaletteValues},
};

double Number(const MacroEvent& event, const char* key) {
    return ToDouble(event.value(key));
}
// The "Chk" keys are read through here and the "Opt" keys through Flag. The two are not
// interchangeable: a stored -1 is off for this one and on for Flag.
bool Check(const MacroEvent& event, const char* key) {
    return ToCheck(event.value(key));
}
bool Flag(const MacroEvent& event, const char* key) {
    return ToFlag(event.value(key));
}
std::string Text(const MacroEvent& event, const char* key) {
    return ToText(event.value(key));
}

// A stored number that does not fit the whole-number parameter it feeds.
struct BadParameter {
    RunError error;
};

template <class Convert> auto Whole(const MacroEvent& event, const char* key, Convert convert) {
    // Looked up outside the try block: MissingMacroKey is itself a RunError, and inside it would
    // be caught below and logged as a conversion error instead of a missing parameter.
    const MacroValue& value = event.value(key);
    try {
        return convert(value);
    } catch (const RunError& error) {
        // BadParameter does not derive from RunError, so the handler in PerformMacroEvent can tell
        // a bad stored value from an error raised by the operation itself.
        throw BadParameter{error};
    }
}

void FindFaultVectorsOf(Program& program, const MacroEvent& e) {
    std::int16_t type = Whole(e, "CompareVectorType", ToInt16);
    // The comparison type decides which pair of window keys is read. A local median needs
    // "CboMedianX" and "CboMedianY"; any other type needs the "CboLocalMiddle" pair, even if it
    // makes no use of a window. The pair not chosen may be missing from the record.
    bool median = type == CompareLocalMedian;
    std::int32_t windowX = Whole(e, median ? "CboMedianX" : "CboLocalMiddleX", ToInt32);
    std::int32_t windowY = Whole(e, median ? "CboMedianY" : "CboLocalMiddleY", ToInt32);
    // All keys are read before the call begins, so a missing one leaves the field untouched. C++
    // does not fix the order in which arguments are evaluated; if several keys are missing, which
    // one the log names may vary.
    FindFaultVectors(
        program, Check(e, "ChkAbsDeviation"), Number(e, "TxtAbsDeviation"),
        Check(e, "ChkAbsInterval"), Flag(e, "OptAbsIntOut"), Number(e, "TxtAbsIntMin"),
        Number(e, "TxtAbsIntMax"), Check(e, "ChkDirDeviation"), Number(e, "TxtDirDeviation"),
        Check(e, "ChkXComp"), Flag(e, "OptXCompIntOut"), Number(e, "TxtXCompIntMin"),
        Number(e, "TxtXCompIntMax"), Check(e, "ChkYComp"), Flag(e, "OptYCompIntOut"),
        Number(e, "TxtYCompIntMin"), Number(e, "TxtYCompIntMax"), type, windowX, windowY,
        Number(e, "TxtUserVectorX"), Number(e, "TxtUserVectorY"), Flag(e, "LogicalOr"));
}

// The commands with parameters of their own; false for an id that is none of them.
bool PerformWithParameters(Program& program, std::int32_t id, const MacroEvent& e) {
    switch (id) {
    case 10002:
        InsertComment(program, Text(e, "Comment"));
        return true;
    case 20002:
        LoadBufferField(program, Text(e, "FileName"));
        return true;
    case 30001:
        FindFaultVectorsOf(program, e);
        return true;
    case 30002:
        MirrorField(program, Check(e, "ChkPosX"), Check(e, "ChkPosY"));
        return true;
    case 30003: {
        // Reading into locals fixes the order: with several keys missing, the log names the first
        // one in this sequence.
        double fakX = Number(e, "TxtFakX"), deltaX = Number(e, "TxtDeltaX");
        double fakY = Number(e, "TxtFakY"), deltaY = Number(e, "TxtDeltaY");
        double fakVecX = Number(e, "TxtFakVecX"), fakVecY = Number(e, "TxtFakVecY");
        TransformCoordinates(program, fakX, deltaX, fakY, deltaY, fakVecX, fakVecY);
        return true;
    }
    case 40002: {
        std::string fileName = Text(e, "FileName");
        FindVortexCenters(program, fileName, Flag(e, "AutoTrafo"));
        return true;
    }
    case 40201:
    case 40202: {
        // Both ids store the vector under the same keys and differ in the operation alone.
        double x = Number(e, "XComp"), y = Number(e, "YComp");
        if (id == 40201)
            AddConstantVector(program, x, y);
        else
            SubtractConstantVector(program, x, y);
        return true;
    }
    case 60001:
        CollectVectorField(program, Text(e, "FileName"));
        return true;
    default:
        return false;
    }
}

void Perform(Program& program, std::int32_t id, const MacroEvent& e, const std::string& fileName) {
    for (const ResultCommand& c : ResultCommands) {
        if (c.id != id) continue;
        // Both keys must be present, though their texts may be empty; a missing one is logged
        // before the writer is called.
        std::string prefix = Text(e, "Prefix"), postfix = Text(e, "Postfix");
        c.writer(program, ResultPath(program, fileName, prefix, postfix, c.extension));
        return;
    }
    for (const PlainCommand& c : PlainCommands) {
        if (c.id != id) continue;
        c.operation(program);
        return;
    }
    // Reached by ids that neither table holds; what the switch does not know either is left to the
    // view settings.
    if (!PerformWithParameters(program, id, e)) PerformViewSetting(program, id, e);
}

// The id compared as a number: a stored double that is no whole number matches no command.
std::optional<std::int32_t> CommandIdOf(const MacroEvent& event) {
    const MacroValue* stored = event.find(EventIdKey);
    if (!stored) return std::nullopt;
    double id = ToDouble(*stored);
    // The range is tested before the cast because converting a double outside the target's range
    // is undefined. 10001.5 fails the first test, and so does NaN, which is unequal to itself;
    // infinity fails the last.
    if (id != std::trunc(id) || id < 0 || id > 99999) return std::nullopt;
    return static_cast<std::int32_t>(id);
}

// Marks the run as having had problems but does not stop it.
void ReportSkippedEvent(Program& program, std::int32_t id, const std::string& reason) {
    WriteLog(program, EventText(id, true) + "... ");
    WriteLog(program,
             std::string(ErrorMarker) + reason + "    Der Makrobefehl wird übersprungen!" + CrLf);
    program.run.RunHadProblems = true;
}

} // namespace

std::string ResultPath(const Program& program, const std::string& fileName,
                       const std::string& prefix, const std::string& postfix,
                       const std::string& extension) {
    std::string folders = prefix;
    // Just the prefix is converted; a backslash in the file name or postfix stays an ordinary
    // character. With WorkFolder "/d/", prefix "out\a_", file "b1.v2.krd", postfix "_x" and ".txt"
    // the result is "/d/out/a_b1.v2_x.txt". The subfolder is not created here.
    std::replace(folders.begin(), folders.end(), '\\', PathSeparator);
    return program.run.WorkFolder + folders + StripExtension(fileName) + postfix + extension;
}

void PerformMacroEvent(Program& program, const std::string& fileName) {
    if (!program.CurrentMacroEvent) return;
    const MacroEvent& event = *program.CurrentMacroEvent;
    std::optional<std::int32_t> id = CommandIdOf(event);
    // A record without a usable id is passed over without a log entry, unlike one that lacks a
    // parameter.
    if (!id) return;
    try {
        // Exceptions other than the two caught below go on to the caller.
        Perform(program, *id, event, fileName);
    } catch (const MissingMacroKey& missing) {
        ReportSkippedEvent(program, *id,
                           "    Der Makrobefehl kann nicht ausgeführt werden, da ihm der "
                           "Parameter '" +
                               missing.key() + "' fehlt." + CrLf);
    } catch (const BadParameter& bad) {
        ReportSkippedEvent(program, *id,
                           std::string("    Der Makrobefehl kann nicht ausgeführt werden, da "
                                       "folgender Fehler aufgetreten ist:") +
                               CrLf + ErrorDetail(bad.error));
    }
}

} // namespace marovane
