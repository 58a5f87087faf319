/*
 * Checks the lookup that turns a command id into a long or short German text. The first and third
 * tests sweep whole id ranges to count the known ids and to show that long texts differ; the other
 * two pin exact wordings and ids that have none. An id without an entry gives "Unbekannt!!!" in
 * both forms, and the sweeps use that text to tell known from unknown.
 */
#include "macro/EventText.h"

#include <gtest/gtest.h>
#include <set>

namespace marovane {
namespace {

TEST(EventText, KnowsExactly53IdsOfWhichTwelveAreMenuHeaders) {
    int known = 0, headers = 0;
    // The range starts below 0 and goes past the last known id, 60001, so the count of 53 also
    // catches an entry that turns up outside the expected groups.
    for (std::int32_t id = -1; id <= 100000; ++id) {
        std::string longText = EventText(id, true), shortText = EventText(id, false);
        if (longText == "Unbekannt!!!") {
            EXPECT_EQ(shortText, "Unbekannt!!!") << id;
            continue;
        }
        ++known;
        // Known ids divisible by 100 are menu headers: 40200 has the short text Konstanten
        // Vektor... and the long text 'Konstanten Vektor...'-Menü. Unknown multiples such as 0
        // have already been skipped.
        if (id % 100 != 0) continue;
        ++headers;
        EXPECT_EQ(longText, "'" + shortText + "'-Menü") << id;
    }
    EXPECT_EQ(known, 53);
    EXPECT_EQ(headers, 12);
}

TEST(EventText, GivesTheExactLongAndShortTexts) {
    struct Case {
        std::int32_t id;
        const char* longText;
        const char* shortText;
    };
    const Case cases[] = {
        {10001, "Datei im KRD-Format speichern unter...", "Speichern unter (*.krd)"},
        {10102, "(Swirling Strength)² für Tessaril exportieren", "(Swirling Strength)²"},
        {20006, "Vektorfeld vom Buffer subtrahieren (verändert nicht Buffer, sondern Vektorfeld!)",
         "Vektorfeld vom Buffer subtrahieren"},
        {40103, "Smoothing mit 3x3 Gauß-Filter", "Gauß (3x3)"},
        {40200, "'Konstanten Vektor...'-Menü", "Konstanten Vektor..."},
        {40202, "Konstanten Vektor subtrahieren", "...subtrahieren"},
        {50005, "Vektorfeld in Kalmorind im richtigen Höhen-/Breitenverhältnis zeichnen?",
         "Seitenverhältnis 1:1"},
        {50106, "Optimale Werte für Farbpalette suchen", "Optimale Werte für Farbpalette suchen"},
        {60001, "Vektorfeld für Statistik in Datei (Kollektion) sammeln",
         "Vektorfeld für Statistik sammeln"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventText(c.id, true), c.longText) << c.id;
        EXPECT_EQ(EventText(c.id, false), c.shortText) << c.id;
    }
}

TEST(EventText, ShortTextsRepeatUnderOtherMenusButLongTextsNever) {
    EXPECT_EQ(EventText(10101, false), "Vektorfeld");
    EXPECT_EQ(EventText(10301, false), "Vektorfeld");
    for (std::int32_t id : {10102, 10302, 50102})
        EXPECT_EQ(EventText(id, false), "(Swirling Strength)²");
    for (std::int32_t id : {10103, 10202, 50103})
        EXPECT_EQ(EventText(id, false), "Vorticity");
    for (std::int32_t id : {10104, 40105})
        EXPECT_EQ(EventText(id, false), "Geschwindigkeitsprofil");

    std::set<std::string> longTexts;
    for (std::int32_t id = 10000; id <= 60001; ++id)
        if (EventText(id, true) != "Unbekannt!!!") longTexts.insert(EventText(id, true));
    // A set drops duplicates, so 53 entries for 53 known ids means that no long text occurs twice.
    EXPECT_EQ(longTexts.size(), 53u);
}

TEST(EventText, IdsBetweenOrOutsideTheTableAreUnknown) {
    for (std::int32_t id : {0, 10105, 10003, 60002, 99999, -10001, 2147483647})
        for (bool longText : {true, false})
            EXPECT_EQ(EventText(id, longText), "Unbekannt!!!") << id;
}

} // namespace
} // namespace marovane
