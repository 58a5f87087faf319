/*
 * Finds the German text for a command id by binary search in a constant table. MacroEventList
 * takes its lines from here and the dispatcher the name of a skipped command, both in the long
 * form. The table also holds menu titles, such as 10000 and 10100, which the command tables and
 * the switch in macro/Dispatch.cpp do not list. A new command therefore needs a row at its sorted
 * place here as well as an entry there; without the row it could still run but would be shown as
 * unknown.
 */
#include "macro/EventText.h"

#include <algorithm>
#include <iterator>

namespace marovane {

namespace {

// One row of the catalogue. Both texts are plain pointers to string literals, which lets the whole
// table be a compile-time constant and keeps them valid for the life of the program.
struct CatalogueEntry {
    // Has to rise strictly from row to row. With a repeated id the search would stop at the first
    // of the rows, and the second would never be shown.
    std::int32_t id;
    // Must not be null, nor may the short text: EventText builds a std::string from the pointer,
    // which is undefined for null.
    const char* longText;
    // Not unique, since it is meant to be read beneath its menu title: "Vorticity" stands for
    // 10103, 10202 and 50103. It cannot serve to find a command again.
    const char* shortText;
};

// Sorted by id, so a lookup is a binary search.
constexpr CatalogueEntry Catalogue[] = {
    {10000, "'Datei'-Menü", "Datei"},
    {10001, "Datei im KRD-Format speichern unter...", "Speichern unter (*.krd)"},
    {10002, "Kommentar in den Info-Text einfügen", "Kommentar einfügen"},
    {10100, "'Exportieren für Tessaril'-Menü", "Exportieren für Tessaril"},
    {10101, "Vektorfeld für Tessaril exportieren", "Vektorfeld"},
    {10102, "(Swirling Strength)² für Tessaril exportieren", "(Swirling Strength)²"},
    {10103, "Vorticity für Tessaril exportieren", "Vorticity"},
    {10104, "Geschwindigkeitsprofil für Tessaril exportieren", "Geschwindigkeitsprofil"},
    {10200, "'Exportieren für TecPlot'-Menü", "Exportieren für TecPlot"},
    {10201, "Swirling Strength für TecPlot exportieren", "Swirling Strength"},
    {10202, "Vorticity für TecPlot exportieren", "Vorticity"},
    {10300, "'Exportieren für Matlab'-Menü", "Exportieren für Matlab"},
    {10301, "Vektorfeld für Matlab exportieren", "Vektorfeld"},
    {10302, "(Swirling Strength)² für Matlab exportieren", "(Swirling Strength)²"},
    {20000, "'Buffer'-Menü", "Buffer"},
    {20001, "Aktuelles Vektorfeld in Buffer kopieren", "Aktuelles Vektorfeld in Buffer kopieren"},
    {20002, "Vektorfeld aus Datei in Buffer einladen", "Datei in Buffer einladen"},
    {20003, "Vektorfeld im Buffer als Maske benutzen", "Buffer als Maske benutzen"},
    {20004, "Buffer zu aktuellem Vektorfeld addieren", "Buffer zum Vektorfeld addieren"},
    {20005, "Buffer von aktuellem Vektorfeld subtrahieren", "Buffer vom Vektorfeld subtrahieren"},
    {20006, "Vektorfeld vom Buffer subtrahieren (verändert nicht Buffer, sondern Vektorfeld!)",
     "Vektorfeld vom Buffer subtrahieren"},
    {30000, "'Bearbeiten'-Menü", "Bearbeiten"},
    {30001, "Fehlerhafte Vektoren suchen", "Fehlerhafte Vektoren suchen"},
    {30002, "Vektorfeld spiegeln", "Vektorfeld spiegeln"},
    {30003, "Koordinatentransformation", "Koordinatentransformation"},
    {40000, "'Berechnungen'-Menü", "Berechnungen"},
    {40001, "Ungültige Vektoren durch Interpolation ersetzen", "Interpolation"},
    {40002, "Wirbelzentren suchen", "Wirbelzentren suchen"},
    {40100, "'Filter'-Menü", "Filter"},
    {40101, "Smoothing mit 3x3 Rechteck-Filter", "Rechteck (3x3)"},
    {40102, "Smoothing mit 5x5 Rechteck-Filter", "Rechteck (5x5)"},
    {40103, "Smoothing mit 3x3 Gauß-Filter", "Gauß (3x3)"},
    {40104, "Smoothing mit 5x5 Gauß-Filter", "Gauß (5x5)"},
    {40105, "Geschwindigkeitsprofil erzeugen", "Geschwindigkeitsprofil"},
    {40200, "'Konstanten Vektor...'-Menü", "Konstanten Vektor..."},
    {40201, "Konstanten Vektor addieren", "...addieren"},
    {40202, "Konstanten Vektor subtrahieren", "...subtrahieren"},
    {50000, "'Ansicht'-Menü", "Ansicht"},
    {50001, "Header nach dem Öffnen in Kalmorind automatisch anzeigen?", "Header anzeigen"},
    {50002, "Tabelle nach dem Öffnen in Kalmorind automatisch anzeigen?", "Tabelle anzeigen"},
    {50003, "Vektorfeld nach dem Öffnen in Kalmorind automatisch zeichnen?", "Vektorfeld anzeigen"},
    {50004, "Vektorfeld in Kalmorind mit Koordinatensystem zeichnen?",
     "Koordinatensystem anzeigen"},
    {50005, "Vektorfeld in Kalmorind im richtigen Höhen-/Breitenverhältnis zeichnen?",
     "Seitenverhältnis 1:1"},
    {50006, "Benutzerdefinierten Skalierungsfaktor für die Vektor-Darstellung einstellen",
     "Benutzerdefinierter Skalierungsfaktor"},
    {50100, "'Hintergrund'-Menü", "Hintergrund"},
    {50101, "Keinen Hintergrund im Vektorfeld anzeigen", "Kein Hintergrund"},
    {50102, "(Swirling Strength)² im Vektorfeld als Hintergrund anzeigen", "(Swirling Strength)²"},
    {50103, "Vorticity im Vektorfeld als Hintergrund anzeigen", "Vorticity"},
    {50104, "Minimalen Wert für Farbpalette einstellen", "Minimaler Wert für Farbpalette"},
    {50105, "Maximalen Wert für Farbpalette einstellen", "Maximaler Wert für Farbpalette"},
    {50106, "Optimale Werte für Farbpalette suchen", "Optimale Werte für Farbpalette suchen"},
    {60000, "'Statistik'-Menü", "Statistik"},
    {60001, "Vektorfeld für Statistik in Datei (Kollektion) sammeln",
     "Vektorfeld für Statistik sammeln"},
};

} // namespace

// An unknown id yields a text instead of an exception. MacroEventList depends on this: a record
// without a usable id arrives here as 0 and still gets a line, so lines and records stay equal in
// number.
std::string EventText(std::int32_t EventId, bool LongText) {
    // Gives the first row whose id is not below the one sought, which need not be a match: 10003
    // lands on the row of 10100. A row out of order raises no error here but can make other ids
    // unfindable.
    auto found =
        std::lower_bound(std::begin(Catalogue), std::end(Catalogue), EventId,
                         [](const CatalogueEntry& e, std::int32_t id) { return e.id < id; });
    // The end test has to come first. An id above the last row, such as 70000, gives the end
    // position, which must not be dereferenced; 10003 is then rejected by the comparison of ids.
    if (found == std::end(Catalogue) || found->id != EventId) return "Unbekannt!!!";
    return LongText ? found->longText : found->shortText;
}

} // namespace marovane
