/*
 * Pins down the byte format of macro files and what loading and saving do when something fails. A
 * file starts with the number of records as a 32-bit integer; each record follows as its id and
 * then its values, without keys, so the id decides which values are read and in what order. The
 * usual course is to set the macro, save it, compare the bytes with a string put together from I32
 * and Txt, and load it back. Failures return false and show one message box.
 */
#include "macro/MacroFile.h"

#include "fields/Additional.h"
#include "fields/system/Paths.h"
#include "macro/EventText.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

using Values = std::vector<std::pair<const char*, MacroValue>>;

MacroEventPtr Record(double id, const Values& values = {}) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, id);
    for (const auto& [key, value] : values)
        event->add(key, value);
    return event;
}

// Copies the number as it lies in memory, which matches the file's low byte first on a
// little-endian machine.
std::string I32(std::int32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
// Expects text already in Windows-1252. The length in front counts bytes and no end mark follows,
// so "2" takes five bytes in all.
std::string Txt(const std::string& cp1252) {
    return I32(static_cast<std::int32_t>(cp1252.size())) + cp1252;
}

struct MacroFileTest : ::testing::Test, test::Fixture {
    // Base classes are built before members, so dir is ready here. A test may set another path
    // before it calls saved().
    std::string path = dir.file("macro.mak");
    void setMacro(std::vector<MacroEventPtr> events) {
        program.macro.replaceAll(std::move(events));
    }
    std::string saved() {
        EXPECT_TRUE(SaveMacroList(program, path));
        return test::ReadBytes(path);
    }
};

TEST_F(MacroFileTest, ViewCommandsComeOutAsThe22BytesOfTheExample) {
    // Count 4, id 4, Checked 2, id 4, Value 8: 22 bytes. True is stored as -1 in 16 bits, and 0.5
    // as a double.
    setMacro({Record(50003, {{"Checked", true}}), Record(50104, {{"Value", 0.5}})});
    const char expected[] = "\x02\x00\x00\x00"
                            "\x53\xC3\x00\x00"
                            "\xFF\xFF"
                            "\xB8\xC3\x00\x00"
                            "\x00\x00\x00\x00\x00\x00\xE0\x3F";
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    EXPECT_EQ(saved(), std::string(expected, 22));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MacroFileTest, EmptyMacroIsFourZeroBytesAndLoadsAsEmpty) {
    EXPECT_EQ(saved(), std::string(4, '\0'));
    setMacro({Record(40101), Record(40102)});
    ASSERT_TRUE(LoadMacroList(program, path));
    EXPECT_EQ(program.macro.count(), 0);
    EXPECT_EQ(program.macro.lines().count(), 0);
}

TEST_F(MacroFileTest, ConstantVectorIsRoundedToWholeNumbers) {
    // Halves go to the even number, 0.5 to 0 and 1.5 to 2, and come back as 32-bit integers:
    // std::get would throw if they were still doubles.
    setMacro({Record(40201, {{"XComp", 0.5}, {"YComp", 1.5}})});
    EXPECT_EQ(saved(), I32(1) + I32(40201) + I32(0) + I32(2));
    ASSERT_TRUE(LoadMacroList(program, path));
    EXPECT_EQ(std::get<std::int32_t>(program.macro.at(1)->value("XComp")), 0);
    EXPECT_EQ(std::get<std::int32_t>(program.macro.at(1)->value("YComp")), 2);
}

TEST_F(MacroFileTest, TextsAreWindows1252OneBytePerCharacter) {
    setMacro({Record(10002, {{"Comment", std::string("Ölfilm")}})});
    // One byte for Ö makes the length 6; in UTF-8 the text takes 7.
    EXPECT_EQ(saved(), I32(1) + I32(10002) + Txt("\xD6lfilm"));
    ASSERT_TRUE(LoadMacroList(program, path));
    EXPECT_EQ(std::get<std::string>(program.macro.at(1)->value("Comment")), "Ölfilm");
}

TEST_F(MacroFileTest, MirrorStoresNoDirectionChangeAndReadsBackItsTwoKeys) {
    setMacro({Record(30002, {{"ChkPosX", std::int16_t{1}}, {"ChkPosY", std::int16_t{0}}})});
    // After the id come four numbers: ChkPosX, ChkPosY and two direction flags, written as 0.
    EXPECT_EQ(saved(), I32(1) + I32(30002) + I32(1) + I32(0) + I32(0) + I32(0));
    // A file of another program may hold direction flags; they have no meaning here.
    test::WriteBytes(path, I32(1) + I32(30002) + I32(0) + I32(1) + I32(1) + I32(1));
    ASSERT_TRUE(LoadMacroList(program, path));
    const MacroEvent& event = *program.macro.at(1);
    // The id and the two check boxes; the flags set to 1 in the file leave no key behind.
    ASSERT_EQ(event.entries().size(), 3u);
    EXPECT_FALSE(ToCheck(event.value("ChkPosX")));
    EXPECT_TRUE(ToCheck(event.value("ChkPosY")));
}

TEST_F(MacroFileTest, TransformationsSingleVectorFactorFeedsBothComponents) {
    // The file has room for one vector factor, taken from TxtFakVecX. The 9 of TxtFakVecY is lost
    // on saving, and loading gives 0.1 to both keys, which makes seven entries with the id again.
    setMacro({Record(30003, {{"TxtFakX", std::string("2")},
                             {"TxtFakY", std::string("3")},
                             {"TxtDeltaX", std::string("-1")},
                             {"TxtDeltaY", std::string(".5")},
                             {"TxtFakVecX", std::string("0.1")},
                             {"TxtFakVecY", std::string("9")}})});
    EXPECT_EQ(saved(),
              I32(1) + I32(30003) + Txt("2") + Txt("-1") + Txt("3") + Txt(".5") + Txt("0.1"));
    ASSERT_TRUE(LoadMacroList(program, path));
    const MacroEvent& event = *program.macro.at(1);
    EXPECT_EQ(ToText(event.value("TxtFakVecX")), "0.1");
    EXPECT_EQ(ToText(event.value("TxtFakVecY")), "0.1");
    EXPECT_EQ(ToText(event.value("TxtDeltaY")), ".5");
    EXPECT_EQ(event.entries().size(), 7u);
}

// One record of every layout, as the editor makes them.
std::vector<MacroEventPtr> EveryLayout() {
    // std::string is named because a bare pointer would also convert to bool, one of the other
    // kinds a value can have.
    auto text = [](const char* t) { return MacroValue{std::string(t)}; };
    auto check = [](int v) { return MacroValue{static_cast<std::int16_t>(v)}; };
    // X and Y partners differ, as 2 and 4 or 7 and 1, so that fields mixed up between writing and
    // reading show in the comparison.
    Values fault = {
        {"ChkAbsDeviation", check(1)},   {"TxtAbsDeviation", text("20")},
        {"ChkAbsInterval", check(0)},    {"OptAbsIntOut", true},
        {"TxtAbsIntMin", text("0")},     {"TxtAbsIntMax", text("5")},
        {"ChkDirDeviation", check(1)},   {"TxtDirDeviation", text("30")},
        {"ChkXComp", check(0)},          {"OptXCompIntOut", false},
        {"TxtXCompIntMin", text("-1")},  {"TxtXCompIntMax", text("1")},
        {"ChkYComp", check(1)},          {"OptYCompIntOut", true},
        {"TxtYCompIntMin", text("-2")},  {"TxtYCompIntMax", text("2")},
        {"CompareVectorType", check(3)}, {"CboLocalMiddleX", check(2)},
        {"CboLocalMiddleY", check(4)},   {"CboMedianX", check(7)},
        {"CboMedianY", check(1)},        {"TxtUserVectorX", text(".5")},
        {"TxtUserVectorY", text("")},    {"LogicalOr", true},
    };
    return {
        Record(10001, {{"Prefix", text("sub\\")}, {"Postfix", text("_f")}}),
        Record(10302, {{"Prefix", text("SW of ")}, {"Postfix", text("")}}),
        Record(20001),
        Record(20002, {{"FileName", text("/daten/buffer.krd")}}),
        Record(30001, fault),
        Record(40002, {{"FileName", text("")}, {"AutoTrafo", true}}),
        Record(50001, {{"Checked", false}}),
        Record(50006, {{"Value", 2.25}}),
        Record(60001, {{"FileName", text("/daten/Statistics.col")}}),
        Record(40000), // a menu header
    };
}

TEST_F(MacroFileTest, EveryLayoutReadsBackWithItsKeysAndValues) {
    std::vector<MacroEventPtr> original = EveryLayout();
    setMacro(original);
    std::string bytes = saved();
    ASSERT_TRUE(LoadMacroList(program, path));
    ASSERT_EQ(program.macro.count(), static_cast<int>(original.size()));
    for (int p = 1; p <= program.macro.count(); ++p) {
        const MacroEvent& loaded = *program.macro.at(p);
        const MacroEvent& made = *original[static_cast<std::size_t>(p - 1)];
        ASSERT_EQ(loaded.entries().size(), made.entries().size()) << p;
        // Keys are unique in a record, so equal sizes and every made key being found mean the same
        // set of keys. Comparing texts lets a number pass that comes back as another kind.
        for (const auto& [key, value] : made.entries()) {
            ASSERT_TRUE(loaded.has(key)) << key;
            EXPECT_EQ(ToText(loaded.value(key)), ToText(value)) << key;
        }
        EXPECT_EQ(program.macro.lines().line(p - 1), EventText(EventIdOf(made), true));
    }
    EXPECT_EQ(program.macro.lines().selectedLine(), -1);
    EXPECT_EQ(saved(), bytes); // and writes the same file again
}

TEST_F(MacroFileTest, UnknownIdHoldsOnlyItsIdAndTrailingBytesAreIgnored) {
    // The id 12345 has no known layout, so the next four bytes already count as the next id.
    // Reading ends with the second record, as the count says.
    test::WriteBytes(path, I32(2) + I32(12345) + I32(20001) + "trailing bytes");
    ASSERT_TRUE(LoadMacroList(program, path));
    ASSERT_EQ(program.macro.count(), 2);
    EXPECT_EQ(program.macro.at(1)->entries().size(), 1u);
    EXPECT_EQ(program.macro.lines().line(0), "Unbekannt!!!");
    EXPECT_EQ(program.macro.lines().line(1), "Aktuelles Vektorfeld in Buffer kopieren");
}

TEST_F(MacroFileTest, DamagedFileIsRefusedAndTheMacroStays) {
    // In the first case 20001 can be read before the data runs out, yet it mustn't reach the
    // macro: the old records, their lines and the selection have to survive whole.
    const std::string damaged[] = {
        I32(2) + I32(20001),                           // shorter than its count
        I32(-1),                                       // negative count
        I32(0x7FFFFFFF) + I32(20001),                  // absurd count
        I32(1) + I32(10002) + I32(-5),                 // negative text length
        I32(1) + I32(10002) + I32(0x7FFFFFF0) + "abc", // text beyond the end
        I32(1) + I32(50006) + std::string(5, '\0'),    // a cut double
        std::string("\x01\x00", 2),                    // a cut count
    };
    for (const std::string& bytes : damaged) {
        setMacro({Record(40101), Record(40102)});
        program.macro.lines().setSelectedLine(1);
        ui.boxes.clear();
        test::WriteBytes(path, bytes);
        EXPECT_FALSE(LoadMacroList(program, path));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text,
                  "Fehler beim Lesen der Datei!\nDie Datei ist unvollständig oder "
                  "beschädigt, das bisherige Makro bleibt erhalten.");
        EXPECT_EQ(ui.boxes[0].title, "Marovane");
        EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(program.macro.count(), 2);
        EXPECT_EQ(program.macro.lines().count(), 2);
        EXPECT_EQ(program.macro.lines().selectedLine(), 1);
    }
}

TEST_F(MacroFileTest, MissingFileIsAnOpenFailureAndIsNotCreated) {
    setMacro({Record(40101)});
    EXPECT_FALSE(LoadMacroList(program, path));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Fehler beim Öffnen der Datei!");
    EXPECT_EQ(ui.boxes[0].title, "Marovane");
    EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(program.macro.count(), 1);
    EXPECT_FALSE(FileExists(path));
}

TEST_F(MacroFileTest, SavingCreatesMissingFolders) {
    path = dir.file("neu/tiefer/macro.mak");
    setMacro({Record(40101)});
    EXPECT_EQ(saved(), I32(1) + I32(40101));
}

TEST_F(MacroFileTest, SavingWhereNoFileCanBeOpenedSaysSo) {
    test::WriteBytes(dir.file("plain"), "x");
    path = dir.file("plain/macro.mak"); // a file stands where the folder should be
    EXPECT_FALSE(SaveMacroList(program, path));
    ASSERT_EQ(ui.boxes.size(), 1u);
    // Unlike the message for loading, this one has no exclamation mark.
    EXPECT_EQ(ui.boxes[0].text, "Fehler beim Öffnen der Datei");
    EXPECT_EQ(ui.boxes[0].title, "Marovane");
    EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Exclamation);
}

TEST_F(MacroFileTest, AValueThatCannotBeWrittenEndsTheFileThere) {
    // 1e300 is too large for a 32-bit integer. The count 3, the first record and the second one's
    // id are already out by then, and nothing follows them, so the file holds fewer records than
    // its count.
    setMacro({Record(20001), Record(40201, {{"XComp", 1e300}, {"YComp", 0.0}}), Record(20003)});
    EXPECT_FALSE(SaveMacroList(program, path));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Fehler beim Schreiben in die Datei");
    EXPECT_EQ(ui.boxes[0].title, "Marovane");
    EXPECT_EQ(test::ReadBytes(path), I32(3) + I32(20001) + I32(40201));
}

TEST_F(MacroFileTest, SavingOverALongerFileReadsBackTheNewMacro) {
    setMacro({Record(40101), Record(40102), Record(40103)});
    saved();
    setMacro({Record(20001)});
    std::string bytes = saved();
    // The old file had 16 bytes, the new macro needs 8. The comparison leaves open whether old
    // bytes follow; loading goes by the count and would ignore them.
    EXPECT_EQ(bytes.substr(0, 8), I32(1) + I32(20001));
    ASSERT_TRUE(LoadMacroList(program, path));
    ASSERT_EQ(program.macro.count(), 1);
    EXPECT_EQ(EventIdOf(*program.macro.at(1)), 20001);
}

TEST(MacroFileExtension, ReplacesOnlyTheFileNamesExtension) {
    // The extension starts at the last dot of the file name: the dot in daten.2005 is left alone,
    // a.b keeps its first one, and MAK becomes lower case.
    EXPECT_EQ(ForceExtension("/daten.2005/versuch", MacroFileExtension), "/daten.2005/versuch.mak");
    EXPECT_EQ(ForceExtension("/daten/alt.txt", MacroFileExtension), "/daten/alt.mak");
    EXPECT_EQ(ForceExtension("/daten/a.b.MAK", MacroFileExtension), "/daten/a.b.mak");
}

} // namespace
} // namespace marovane
