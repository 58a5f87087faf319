/*
 * Carries out one view command of a macro: the value is taken from the event, stored in
 * program.field and noted in the log. PerformViewSetting handles the scale factor, the background
 * and the palette range itself and passes every other number to PerformOnOff, whose false tells
 * the caller that the command is no view setting. Two rules hold after a setting is made:
 * switching the table or the vector field off never leaves both off, and moving one palette end
 * never leaves the range crossed. In both cases the value just set wins, the other one is adapted,
 * and the log tells of both steps.
 */
#include "macro/ViewSettings.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"

namespace marovane {

namespace {

constexpr const char* NeitherTableNorField =
    "Jetzt wird weder Tabelle noch Vektorfeld angezeigt. Das ist in Kalmorind nicht erlaubt!";

// The quoted name comes first, then the new state, as in "'Header anzeigen' eingeschaltet". The
// line is written even when the flag already had that value.
void LogOnOff(Program& program, const char* name, bool on) {
    WriteLog(program,
             std::string("'") + name + "' " + (on ? "eingeschaltet" : "ausgeschaltet") + CrLf);
}

// Kalmorind needs the table or the field shown; the other one of the two comes back on.
void KeepTableOrField(Program& program, bool& other, const char* otherName) {
    VectorField& field = program.field;
    // Call this after the new flag has been stored, because both flags are read here. Only when
    // both are off is `other` changed, so `other` must be the flag that was not just set.
    if (field.ShowTable || field.ShowVectorField) return;
    other = true;
    WriteLog(program, std::string(NeitherTableNorField) + CrLf + "    -> '" + otherName +
                          "' eingeschaltet" + CrLf);
}

bool PerformOnOff(Program& program, std::int32_t id, const MacroEvent& event) {
    // The number is checked before "Checked" is read. Otherwise a command of another kind, which
    // has no such key, would throw instead of giving false.
    if (id < 50001 || id > 50005) return false;
    VectorField& field = program.field;
    bool on = ToFlag(event.value("Checked"));
    switch (id) {
    case 50001:
        field.ShowHeader = on;
        LogOnOff(program, "Header anzeigen", on);
        return true;
    case 50002:
        field.ShowTable = on;
        LogOnOff(program, "Tabelle anzeigen", on);
        // With the vector field already off, switching the table off brings the vector field back:
        // the flags go from table on, field off to table off, field on.
        KeepTableOrField(program, field.ShowVectorField, "Vektorfeld anzeigen");
        return true;
    case 50003:
        field.ShowVectorField = on;
        LogOnOff(program, "Vektorfeld anzeigen", on);
        KeepTableOrField(program, field.ShowTable, "Tabelle anzeigen");
        return true;
    case 50004:
        field.ShowCoordSystem = on;
        LogOnOff(program, "Koordinatensystem anzeigen", on);
        return true;
    case 50005:
        field.AspectRatio1to1 = on;
        LogOnOff(program, "Seitenverhältnis 1:1", on);
        return true;
    default:
        return false;
    }
}

void SetBackground(Program& program, bool none, bool swirl, bool vorticity, const char* text) {
    // The three flags describe one choice, so callers pass exactly one of them as true. All three
    // are written, which clears the background chosen before.
    VectorField& field = program.field;
    field.BackgroundNone = none;
    field.BackgroundSwirl = swirl;
    field.BackgroundVorticity = vorticity;
    WriteLog(program, std::string("'") + text + "' gewählt" + CrLf);
}

// One end of the palette range, the other end and the log texts of setting it.
struct PaletteEnd {
    // Pointers to members of VectorField let SetPaletteEnd serve both ends with the same code;
    // `end` is the one being set, `other` the one that may have to follow.
    double VectorField::*end;
    double VectorField::*other;
    const char* set;      // before the new value
    const char* conflict; // when the ends would cross
    const char* follow;   // before the other end's new value
};

// The conflict text must fit the direction: raising the minimum can leave the old maximum too
// small, lowering the maximum can leave the old minimum too large.
constexpr PaletteEnd PaletteMinEnd = {
    &VectorField::PaletteMin, &VectorField::PaletteMax, "Minimalen Wert für Farbpalette auf ",
    "Dann wäre allerdings der bisherige 'maximale Wert' kleiner als der jetzt gewählte "
    "'minimale Wert'",
    "    -> Stelle 'maximalen Wert' auch neu ein: "};
constexpr PaletteEnd PaletteMaxEnd = {
    &VectorField::PaletteMax, &VectorField::PaletteMin, "Maximalen Wert für Farbpalette auf ",
    "Dann wäre allerdings der bisherige 'minimale Wert' größer als der jetzt gewählte "
    "'maximale Wert'",
    "    -> Stelle 'minimalen Wert' auch neu ein: "};

// Sets one end of the range; should the ends cross, the other end follows it.
void SetPaletteEnd(Program& program, double value, const PaletteEnd& end) {
    VectorField& field = program.field;
    field.*end.end = value;
    WriteLog(program, end.set + TrimmedNumberText(value) + " gestellt" + CrLf);
    // Equal ends are accepted. With a range of -2000 to 2000, a new minimum of 3000 gives 2000 <
    // 3000, so the maximum follows and the range becomes 3000 to 3000. The new value is stored and
    // logged before this test, so the log shows the cause first.
    if (!(field.PaletteMax < field.PaletteMin)) return;
    field.*end.other = field.*end.end;
    WriteLog(program, std::string(end.conflict) + CrLf + end.follow +
                          TrimmedNumberText(field.*end.other) + CrLf);
}

} // namespace

bool PerformViewSetting(Program& program, std::int32_t id, const MacroEvent& event) {
    VectorField& field = program.field;
    switch (id) {
    case 50006:
        field.UserScaleFactor = ToDouble(event.value("Value"));
        // The number is logged from the field after conversion, so the log shows the value the run
        // works with and not the text in the macro.
        WriteLog(program, "Benutzerdefinierten Skalierungsfaktor auf " +
                              TrimmedNumberText(field.UserScaleFactor) + " gestellt" + CrLf);
        return true;
    case 50101:
        SetBackground(program, true, false, false, "Keinen Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50102:
        // Choosing this background replaces the palette range. Ends set earlier in the macro are
        // lost, so a macro with its own range must set it after this command. The log line names
        // only the background.
        field.PaletteMin = 0;
        field.PaletteMax = 1000000;
        SetBackground(program, false, true, false,
                      "(Swirling Strength)² als Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50103:
        // This range lies evenly around zero, unlike the one above, which starts at 0.
        field.PaletteMin = -2000;
        field.PaletteMax = 2000;
        SetBackground(program, false, false, true,
                      "Vorticity als Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50104:
        SetPaletteEnd(program, ToDouble(event.value("Value")), PaletteMinEnd);
        return true;
    case 50105:
        SetPaletteEnd(program, ToDouble(event.value("Value")), PaletteMaxEnd);
        return true;
    default:
        return PerformOnOff(program, id, event);
    }
}

} // namespace marovane
