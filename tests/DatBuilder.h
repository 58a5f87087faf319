#pragma once
// Builds the text of an Orvel DAT file: 16 header lines and one line per data item.
#include <array>
#include <string>
#include <vector>

namespace marovane::test {

struct DatBuilder {
    // UTF-8; the file gets their Windows-1252 bytes. Index 0 is item 1.
    std::array<std::string, 16> items{
        "Date and time: 12.03.2004 10:11:12",
        "Kamera: Müller PIV",
        "Objektiv:   50 mm  ",
        "Laser: Nd:YAG",
        "Medium: Luft",
        "Auswertung: Kreuzkorrelation",
        "Bemerkung: Kanal",
        "Bildgröße: 1280 x 1024",
        "Interrogation Window: 32 x 32",
        "Gitterabstand: 16 x 16",
        "Maßstab: 20",
        "Pulsabstand: 50",
        "Anzahl Vektoren: 2",
        "Spalten: 8",
        "Einheit: m/s",
        "\"x y dx dy sx sy u v\"",
    };
    std::vector<std::string> data;

    // A data line with its eight blank-separated tokens (tokens 3 to 6 are noise).
    DatBuilder& vector(double x, double y, double u, double v);
    std::string bytes() const;
};

} // namespace marovane::test
