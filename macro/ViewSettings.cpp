#include "macro/ViewSettings.h"

#include "fields/LogFile.h"
#include "fields/NumberText.h"
#include "fields/Program.h"

namespace marovane {

namespace {

constexpr const char* NeitherTableNorField =
    "Jetzt wird weder Tabelle noch Vektorfeld angezeigt. Das ist in Kalmorind nicht erlaubt!";

void LogOnOff(Program& program, const char* name, bool on) {
    WriteLog(program,
             std::string("'") + name + "' " + (on ? "eingeschaltet" : "ausgeschaltet") + CrLf);
}

// Kalmorind needs the table or the field shown; the other one of the two comes back on.
void KeepTableOrField(Program& program, bool& other, const char* otherName) {
    VectorField& field = program.field;
    if (field.ShowTable || field.ShowVectorField) return;
    other = true;
    WriteLog(program, std::string(NeitherTableNorField) + CrLf + "    -> '" + otherName +
                          "' eingeschaltet" + CrLf);
}

bool PerformOnOff(Program& program, std::int32_t id, const MacroEvent& event) {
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
    VectorField& field = program.field;
    field.BackgroundNone = none;
    field.BackgroundSwirl = swirl;
    field.BackgroundVorticity = vorticity;
    WriteLog(program, std::string("'") + text + "' gewählt" + CrLf);
}

void SetPaletteMin(Program& program, double value) {
    VectorField& field = program.field;
    field.PaletteMin = value;
    WriteLog(program,
             "Minimalen Wert für Farbpalette auf " + TrimmedNumberText(value) + " gestellt" + CrLf);
    if (!(field.PaletteMax < field.PaletteMin)) return;
    field.PaletteMax = field.PaletteMin;
    WriteLog(program, std::string("Dann wäre allerdings der bisherige 'maximale Wert' kleiner als "
                                  "der jetzt gewählte 'minimale Wert'") +
                          CrLf + "    -> Stelle 'maximalen Wert' auch neu ein: " +
                          TrimmedNumberText(field.PaletteMax) + CrLf);
}

void SetPaletteMax(Program& program, double value) {
    VectorField& field = program.field;
    field.PaletteMax = value;
    WriteLog(program,
             "Maximalen Wert für Farbpalette auf " + TrimmedNumberText(value) + " gestellt" + CrLf);
    if (!(field.PaletteMax < field.PaletteMin)) return;
    field.PaletteMin = field.PaletteMax;
    WriteLog(program, std::string("Dann wäre allerdings der bisherige 'minimale Wert' größer als "
                                  "der jetzt gewählte 'maximale Wert'") +
                          CrLf + "    -> Stelle 'minimalen Wert' auch neu ein: " +
                          TrimmedNumberText(field.PaletteMin) + CrLf);
}

} // namespace

bool PerformViewSetting(Program& program, std::int32_t id, const MacroEvent& event) {
    VectorField& field = program.field;
    switch (id) {
    case 50006:
        field.UserScaleFactor = ToDouble(event.value("Value"));
        WriteLog(program, "Benutzerdefinierten Skalierungsfaktor auf " +
                              TrimmedNumberText(field.UserScaleFactor) + " gestellt" + CrLf);
        return true;
    case 50101:
        SetBackground(program, true, false, false, "Keinen Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50102:
        field.PaletteMin = 0;
        field.PaletteMax = 1000000;
        SetBackground(program, false, true, false,
                      "(Swirling Strength)² als Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50103:
        field.PaletteMin = -2000;
        field.PaletteMax = 2000;
        SetBackground(program, false, false, true,
                      "Vorticity als Hintergrund im Vektorfeld anzeigen");
        return true;
    case 50104:
        SetPaletteMin(program, ToDouble(event.value("Value")));
        return true;
    case 50105:
        SetPaletteMax(program, ToDouble(event.value("Value")));
        return true;
    default:
        return PerformOnOff(program, id, event);
    }
}

} // namespace marovane
