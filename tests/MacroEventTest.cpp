/*
 * Checks the record that holds one macro command as keys with values, and the list that keeps such
 * records together with the lines shown for them. A record is filled with add, read with value or
 * find, and turned into numbers, flags or texts by conversions whose result depends on the stored
 * kind. Records are counted from 1 and lines from 0, so record p belongs to line p - 1. A change
 * to the records has to carry the lines and the selection along.
 */
#include "macro/MacroEvent.h"

#include "macro/EventText.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

MacroEventPtr Command(std::int32_t id) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, static_cast<double>(id)); // as the editor stores it
    return event;
}

TEST(MacroEvent, KeysIgnoreCaseAndKeepTheirOrder) {
    MacroEvent event;
    EXPECT_TRUE(event.add("EventId", 30002.0));
    EXPECT_TRUE(event.add("ChkPosX", std::int16_t{1}));
    EXPECT_TRUE(event.add("ChkPosY", std::int16_t{0}));
    EXPECT_FALSE(event.add("EVENTID", 10001.0)); // refused, the old value stays
    EXPECT_EQ(std::get<double>(event.value("EventID")), 30002.0);
    EXPECT_TRUE(event.has("chkposx"));

    EXPECT_TRUE(event.remove("CHKPOSX"));
    EXPECT_FALSE(event.remove("ChkPosX"));
    // Adding after a removal puts the key at the end instead of its former place, so the order
    // below is EventId, ChkPosY, ChkPosX, in the spelling given to add.
    EXPECT_TRUE(event.add("ChkPosX", std::int16_t{0}));
    std::vector<std::string> keys;
    for (const auto& entry : event.entries())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"EventId", "ChkPosY", "ChkPosX"}));
}

TEST(MacroEvent, ReadingAMissingKeyIsRunError5NamingTheKey) {
    MacroEvent event;
    event.add("EventId", 50104.0);
    // find reports a missing key by a null pointer, while value throws; FAIL catches the case that
    // value returns after all.
    EXPECT_EQ(event.find("Value"), nullptr);
    try {
        event.value("Value");
        FAIL();
    } catch (const MissingMacroKey& missing) {
        EXPECT_EQ(missing.key(), "Value");
        EXPECT_EQ(missing.number(), 5);
    }
}

TEST(MacroEvent, ConversionsOfEveryStoredKind) {
    EXPECT_EQ(ToDouble(MacroValue{std::string("2,5")}), 2); // the comma ends the number
    EXPECT_EQ(ToDouble(MacroValue{std::string("15E-6")}), 15e-6);
    EXPECT_EQ(ToDouble(MacroValue{std::string("")}), 0);
    EXPECT_EQ(ToDouble(MacroValue{true}), -1);
    // A ticked box holds 1, so the -1 that True converts to doesn't count here, whereas ToFlag
    // below takes both -1 and 2 as set.
    EXPECT_TRUE(ToCheck(MacroValue{std::int16_t{1}}));
    EXPECT_FALSE(ToCheck(MacroValue{true})); // True is -1, not a ticked box
    EXPECT_FALSE(ToCheck(MacroValue{std::int32_t{0}}));
    EXPECT_TRUE(ToFlag(MacroValue{std::int32_t{-1}}));
    EXPECT_TRUE(ToFlag(MacroValue{std::int16_t{2}}));
    EXPECT_FALSE(ToFlag(MacroValue{false}));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ToInt32(MacroValue{2.5}), 2);
    EXPECT_EQ(ToInt32(MacroValue{3.5}), 4);
    EXPECT_EQ(ToText(MacroValue{std::string(" a ")}), " a ");
    EXPECT_EQ(ToText(MacroValue{0.5}), ".5");
    try {
        // 70000 lies above 32767, the largest 16-bit value, and has to end in run error 6 instead
        // of being cut to its low bits.
        ToInt16(MacroValue{std::int32_t{70000}});
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.number(), 6);
    }
}

TEST(MacroEvent, EventIdReadsAlikeAsWholeOrDoubleNumber) {
    MacroEvent fromFile, fromEditor, broken, none;
    fromFile.add(EventIdKey, std::int32_t{40101});
    fromEditor.add(EventIdKey, 40101.0);
    // 1e12 doesn't fit into 32 bits. Such an id reads as 0, the same as a missing one, with no
    // error thrown.
    broken.add(EventIdKey, 1e12);
    EXPECT_EQ(EventIdOf(fromFile), 40101);
    EXPECT_EQ(EventIdOf(fromEditor), 40101);
    EXPECT_EQ(EventIdOf(broken), 0);
    EXPECT_EQ(EventIdOf(none), 0);
}

// The ids of the records in macro order, and the lines of the list.
std::vector<std::int32_t> Ids(const MacroEventList& macro) {
    std::vector<std::int32_t> ids;
    for (int p = 1; p <= macro.count(); ++p)
        ids.push_back(EventIdOf(*macro.at(p)));
    return ids;
}

void ExpectParallel(const MacroEventList& macro) {
    // A fatal assertion leaves this helper but not the test that called it; it keeps the loop from
    // asking for lines that don't exist.
    ASSERT_EQ(macro.lines().count(), macro.count());
    for (int p = 1; p <= macro.count(); ++p)
        EXPECT_EQ(macro.lines().line(p - 1), EventText(EventIdOf(*macro.at(p)), true));
}

TEST(MacroEventList, NewCommandGoesBeforeTheSelectedLineOrToTheEnd) {
    struct Case {
        int selected;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {-1, {40101, 40102, 40103, 20001}},
        {0, {20001, 40101, 40102, 40103}},
        {1, {40101, 20001, 40102, 40103}},
        {2, {40101, 40102, 20001, 40103}},
    };
    for (const Case& c : cases) {
        MacroEventList macro;
        for (std::int32_t id : {40101, 40102, 40103})
            macro.insertNewEvent(Command(id));
        macro.lines().setSelectedLine(c.selected);
        macro.insertNewEvent(Command(20001));
        EXPECT_EQ(Ids(macro), c.expected) << c.selected;
        EXPECT_EQ(macro.lines().selectedLine(), -1);
        ExpectParallel(macro);
    }
}

TEST(MacroEventList, InsertionIntoAnEmptyMacroAndTheLineText) {
    MacroEventList macro;
    macro.insertNewEvent(Command(20001));
    ASSERT_EQ(macro.count(), 1);
    EXPECT_EQ(macro.lines().line(0), "Aktuelles Vektorfeld in Buffer kopieren");
    macro.insertNewEvent(Command(12345));
    EXPECT_EQ(macro.lines().line(1), "Unbekannt!!!");
}

TEST(MacroEventList, RemovingAndMovingKeepTheSelectionOnItsLine) {
    MacroEventList macro;
    for (std::int32_t id : {40101, 40102, 40103, 40104})
        macro.append(Command(id));
    macro.lines().setSelectedLine(2);
    macro.remove(1); // a line above the selection
    EXPECT_EQ(macro.lines().selectedLine(), 1);
    EXPECT_EQ(macro.lines().line(1), EventText(40103, true));
    MacroEventPtr moved = macro.at(1);
    macro.remove(1);
    // Position 2 counts in the list as it is after the removal, 40103 and 40104, so 40102 lands
    // between them.
    macro.insertBefore(2, moved); // moving down, as the editor does
    EXPECT_EQ(Ids(macro), (std::vector<std::int32_t>{40103, 40102, 40104}));
    macro.lines().setSelectedLine(0);
    macro.remove(1); // the selected line itself
    EXPECT_EQ(macro.lines().selectedLine(), -1);
    macro.lines().setSelectedLine(7); // beyond the lines: no selection
    EXPECT_EQ(macro.lines().selectedLine(), -1);
    ExpectParallel(macro);
}

TEST(MacroEventList, TellsTheListenerEveryChange) {
    MacroEventList macro;
    std::vector<std::pair<MacroListModel::Change, int>> changes;
    macro.lines().setListener([&](MacroListModel::Change c, int line) {
        changes.push_back({c, line});
    });
    using C = MacroListModel::Change;
    macro.append(Command(40101));
    macro.append(Command(40102));
    macro.lines().setSelectedLine(1);
    macro.lines().setSelectedLine(1); // no change, no notice
    // One call, two notices: the line inserted at 1 first, then the selection cleared to -1.
    macro.insertNewEvent(Command(20001));
    macro.remove(1);
    // Replacing everything is told as a single Reset with line -1, without a notice for each line.
    macro.replaceAll({Command(50101)});
    std::vector<std::pair<C, int>> expected = {
        {C::Inserted, 0},   {C::Inserted, 1}, {C::Selection, 1}, {C::Inserted, 1},
        {C::Selection, -1}, {C::Removed, 0},  {C::Reset, -1},
    };
    EXPECT_EQ(changes, expected);
    ExpectParallel(macro);
    EXPECT_EQ(macro.lines().line(0), "Keinen Hintergrund im Vektorfeld anzeigen");
}

} // namespace
} // namespace marovane
