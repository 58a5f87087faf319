/*
 * Translates between the settings that the dialogs return and the key/value pairs of a macro
 * record, in both directions. The functions ending in Values turn a dialog result into an ordered
 * list, which AddValues puts into a new record and ReplaceValues writes over an edited one; the
 * Stored functions lead back from a record to presets for the same dialogs. The key strings are
 * the only link between the two directions: a key spelled differently on one side reads back as
 * missing, and so as empty text, 0 or false.
 */
#include "editor/CommandParameters.h"

#include "editor/WindowSizes.h"

#include <algorithm>
#include <cmath>

namespace marovane {

namespace {

// Reduces a state to 0 or 1 before it is written: 2 is stored as 1, -1 as 0.
std::int16_t CheckState(std::int16_t state) {
    return state > 0 ? 1 : 0;
}

// A whole number inside 16 bits, whatever the stored width; 0 when it is none.
std::int16_t StoredSmallInt(const MacroEvent& event, std::string_view key) {
    double value = StoredNumber(event, key);
    // NaN would pass through the clamp unchanged, and casting it to an integer is undefined.
    // Infinity gives 0 here as well, not the nearest limit.
    if (!std::isfinite(value)) return 0;
    // Rounding and limiting must come before the cast, which is undefined for a double that does
    // not fit 16 bits. A stored 40000 becomes 32767.
    value = std::clamp(std::nearbyint(value), -32768.0, 32767.0);
    return static_cast<std::int16_t>(value);
}

// Keeps a stored list index usable as a list position: -1 becomes 0, and an index past the end
// becomes the last entry.
std::int16_t StoredListEntry(const MacroEvent& event, std::string_view key) {
    return std::clamp<std::int16_t>(StoredSmallInt(event, key), 0, WindowSizeCount - 1);
}

} // namespace

// The result answers two questions: whether the command is a save or export at all, and which text
// to propose. 10001 returns an empty text, not null, so callers have to test the pointer and not
// the text.
const char* ProposedPrefix(std::int32_t id) {
    switch (id) {
    case 10001:
        return "";
    case 10101:
    case 10301:
        return "VF of ";
    case 10102:
    case 10201:
    case 10302:
        return "SW of ";
    case 10103:
    case 10202:
        return "VOR of ";
    case 10104:
        return "VP of ";
    default:
        return nullptr;
    }
}

ParameterValues PrefixPostfixValues(const PrefixPostfixTexts& texts) {
    return {{"Prefix", texts.prefix}, {"Postfix", texts.postfix}};
}

// Only the check states are normalised; option flags, typed texts and list indexes are stored as
// the dialog returned them. Each key has its counterpart in StoredFaultVectors, so a new setting
// has to be entered in both functions.
ParameterValues FaultVectorValues(const FaultVectorSettings& s) {
    return {
        {"ChkAbsDeviation", CheckState(s.chkAbsDeviation)},
        {"TxtAbsDeviation", s.txtAbsDeviation},
        {"ChkAbsInterval", CheckState(s.chkAbsInterval)},
        {"OptAbsIntOut", s.optAbsIntOut},
        {"TxtAbsIntMin", s.txtAbsIntMin},
        {"TxtAbsIntMax", s.txtAbsIntMax},
        {"ChkDirDeviation", CheckState(s.chkDirDeviation)},
        {"TxtDirDeviation", s.txtDirDeviation},
        {"ChkXComp", CheckState(s.chkXComp)},
        {"OptXCompIntOut", s.optXCompIntOut},
        {"TxtXCompIntMin", s.txtXCompIntMin},
        {"TxtXCompIntMax", s.txtXCompIntMax},
        {"ChkYComp", CheckState(s.chkYComp)},
        {"OptYCompIntOut", s.optYCompIntOut},
        {"TxtYCompIntMin", s.txtYCompIntMin},
        {"TxtYCompIntMax", s.txtYCompIntMax},
        {"CompareVectorType", s.compareVectorType},
        {"CboLocalMiddleX", s.cboLocalMiddleX},
        {"CboLocalMiddleY", s.cboLocalMiddleY},
        {"CboMedianX", s.cboMedianX},
        {"CboMedianY", s.cboMedianY},
        {"TxtUserVectorX", s.txtUserVectorX},
        {"TxtUserVectorY", s.txtUserVectorY},
        {"LogicalOr", s.logicalOr},
    };
}

ParameterValues MirrorValues(const MirrorSettings& s) {
    return {{"ChkPosX", CheckState(s.chkPosX)}, {"ChkPosY", CheckState(s.chkPosY)}};
}

// The six entries stay texts as typed; no number is read from them on the way into the record.
ParameterValues TrafoValues(const TrafoTexts& t) {
    return {{"TxtFakX", t.fakX},     {"TxtFakY", t.fakY},       {"TxtDeltaX", t.deltaX},
            {"TxtDeltaY", t.deltaY}, {"TxtFakVecX", t.fakVecX}, {"TxtFakVecY", t.fakVecY}};
}

ParameterValues VectorValues(const VectorComponents& v) {
    return {{"XComp", v.xComp}, {"YComp", v.yComp}};
}

std::string StoredText(const MacroEvent& event, std::string_view key) {
    const MacroValue* value = event.find(key);
    return value ? ToText(*value) : std::string();
}

double StoredNumber(const MacroEvent& event, std::string_view key) {
    const MacroValue* value = event.find(key);
    return value ? ToDouble(*value) : 0.0;
}

bool StoredFlag(const MacroEvent& event, std::string_view key) {
    const MacroValue* value = event.find(key);
    return value && ToFlag(*value);
}

std::int16_t StoredCheck(const MacroEvent& event, std::string_view key) {
    const MacroValue* value = event.find(key);
    // The lookup is tested before the value is converted, so a missing key gives 0 without a null
    // pointer being used.
    return value && ToCheck(*value) ? 1 : 0;
}

PrefixPostfixTexts StoredPrefixPostfix(const MacroEvent& event) {
    return {StoredText(event, "Prefix"), StoredText(event, "Postfix")};
}

FaultVectorSettings StoredFaultVectors(const MacroEvent& e) {
    FaultVectorSettings s;
    s.chkAbsDeviation = StoredCheck(e, "ChkAbsDeviation");
    s.txtAbsDeviation = StoredText(e, "TxtAbsDeviation");
    s.chkAbsInterval = StoredCheck(e, "ChkAbsInterval");
    s.optAbsIntOut = StoredFlag(e, "OptAbsIntOut");
    s.txtAbsIntMin = StoredText(e, "TxtAbsIntMin");
    s.txtAbsIntMax = StoredText(e, "TxtAbsIntMax");
    s.chkDirDeviation = StoredCheck(e, "ChkDirDeviation");
    s.txtDirDeviation = StoredText(e, "TxtDirDeviation");
    s.chkXComp = StoredCheck(e, "ChkXComp");
    s.optXCompIntOut = StoredFlag(e, "OptXCompIntOut");
    s.txtXCompIntMin = StoredText(e, "TxtXCompIntMin");
    s.txtXCompIntMax = StoredText(e, "TxtXCompIntMax");
    s.chkYComp = StoredCheck(e, "ChkYComp");
    s.optYCompIntOut = StoredFlag(e, "OptYCompIntOut");
    s.txtYCompIntMin = StoredText(e, "TxtYCompIntMin");
    s.txtYCompIntMax = StoredText(e, "TxtYCompIntMax");
    // A missing key gives 0. Unlike the four list indexes that follow, this number is limited to
    // 16 bits only.
    s.compareVectorType = StoredSmallInt(e, "CompareVectorType");
    s.cboLocalMiddleX = StoredListEntry(e, "CboLocalMiddleX");
    s.cboLocalMiddleY = StoredListEntry(e, "CboLocalMiddleY");
    s.cboMedianX = StoredListEntry(e, "CboMedianX");
    s.cboMedianY = StoredListEntry(e, "CboMedianY");
    s.txtUserVectorX = StoredText(e, "TxtUserVectorX");
    s.txtUserVectorY = StoredText(e, "TxtUserVectorY");
    s.logicalOr = StoredFlag(e, "LogicalOr");
    return s;
}

MirrorSettings StoredMirror(const MacroEvent& event) {
    return {StoredCheck(event, "ChkPosX"), StoredCheck(event, "ChkPosY")};
}

TrafoTexts StoredTrafo(const MacroEvent& e) {
    // The members are filled by position, so this order has to match the declaration of
    // TrafoTexts. As all six are texts, a swapped pair would still compile.
    return {StoredText(e, "TxtFakX"),   StoredText(e, "TxtFakY"),    StoredText(e, "TxtDeltaX"),
            StoredText(e, "TxtDeltaY"), StoredText(e, "TxtFakVecX"), StoredText(e, "TxtFakVecY")};
}

VectorComponents StoredVector(const MacroEvent& event) {
    return {StoredNumber(event, "XComp"), StoredNumber(event, "YComp")};
}

// Keys of the record that do not occur in `values` are left alone, so the rest of the record
// survives an edit.
void ReplaceValues(MacroEvent& event, const ParameterValues& values) {
    for (const auto& [key, value] : values) {
        // The old entry has to go first, because a key may only be added while the record does not
        // hold it.
        event.remove(key);
        event.add(key, value);
    }
}

// Adds in the order of the list, so the order written in the Values functions decides the order of
// the additions.
void AddValues(MacroEvent& event, const ParameterValues& values) {
    for (const auto& [key, value] : values)
        event.add(key, value);
}

} // namespace marovane
