// Writes the seed corpora of the fuzz targets from the test fixtures' builders:
//   marovane_fuzz_seeds <corpus folder>
// Each target's seeds go to a folder of its name. The corpus in the repository holds these and
// two measured KRD fields (cavity and vortex), copied in as they are; the buffer target has the
// cavity field behind its format byte 1.
#include "fields/Program.h"
#include "macro/MacroFile.h"
#include "tests/CollectionBuilder.h"
#include "tests/DatBuilder.h"
#include "tests/KrdBuilder.h"
#include "tests/VecBuilder.h"
#include "ui/ScriptedUi.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace marovane;
using namespace marovane::test;

namespace {

std::filesystem::path Root;

// Truncates a file of the same name and leaves others in the folder alone, so a renamed seed
// leaves its old file behind. Binary mode keeps line ends and zero bytes as the builder made them.
void Put(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(Root / target);
    std::ofstream out(Root / target / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The buffer target's first byte picks the format: 0 DAT, 1 KRD, 2 VEC.
void PutBuffer(const std::string& name, char format, const std::string& bytes) {
    // The count constructor gives a one-byte string even for format 0, so DAT seeds get their
    // leading zero byte.
    Put("buffer", name, std::string(1, format) + bytes);
}

void KrdSeeds() {
    KrdBuilder small(3, 2);
    small.headers = {"Kalmorind", "Kamera", "", "Öl", "", "", "x"};
    small.comment = "Kommentar\r\nzweite Zeile";
    Put("krd", "small.krd", small.bytes());
    PutBuffer("small.krd", 1, small.bytes());

    KrdBuilder streamlines(2, 2);
    // Both counts lie above the 50 that BrokenFieldArrays allows, so a load that is not refused
    // has to bring 60 and 70 down to at most 50.
    streamlines.streamlines = 60;
    streamlines.streamlineCount2 = 70;
    streamlines.background = 7;
    streamlines.viewFlags = -1;
    Put("krd", "streamlines60.krd", streamlines.bytes());

    // With one column there is no second x position to take a spacing from.
    KrdBuilder line(1, 5);
    line.typeCode = 3;
    line.galileiFlag = 1;
    Put("krd", "column.krd", line.bytes());
    PutBuffer("column.krd", 1, line.bytes());
}

void DatSeeds() {
    DatBuilder dat;
    dat.vector(16, 1008, 1.5, -0.5).vector(32, 992, 2.25, 0.75).vector(1264, 16, -3, 4);
    Put("dat", "grid.dat", dat.bytes());
    PutBuffer("grid.dat", 0, dat.bytes());

    DatBuilder narrow;
    // The three items go with the vectors below. Centres that keep half a window, 32, from the
    // edges of a 100 wide image and stand 8 apart run 32, 40, 48, 56, 64 in x; from 68 down to 36
    // in y there are five as well. The two vectors sit at opposite corners of that square.
    narrow.items[7] = "Bildgröße: 100x100";
    narrow.items[8] = "Interrogation Window: 64x64";
    narrow.items[9] = "Gitterabstand: 8x8";
    narrow.vector(32, 68, 1, 1).vector(64, 36, 2, 2);
    Put("dat", "narrow.dat", narrow.bytes());

    // No vector is added, and the changed first item goes to both targets, so the field and the
    // buffer loader each meet it.
    DatBuilder refused;
    refused.items[0] = "date and time: 12.03.2004";
    Put("dat", "not-orvel.dat", refused.bytes());
    PutBuffer("not-orvel.dat", 0, refused.bytes());
}

void VecSeeds() {
    VecBuilder simple(2, 3, 2);
    // The indices are frame, column and row, counted from 1: the last of the three sets frame 1 at
    // column 3 of row 2.
    simple.at(1, 1, 1) = 1.5f;
    simple.at(2, 1, 1) = -0.5f;
    simple.at(1, 3, 2) = 2;
    simple.comment1 = "Kommentar eins";
    Put("vec", "simple.vec", simple.bytes());
    PutBuffer("simple.vec", 2, simple.bytes());

    VecBuilder extended(1, 2, 2);
    extended.at(1, 1, 1) = 1;
    extended.at(1, 2, 1) = 2.5f;
    extended.at(1, 1, 2) = 7;
    extended.at(1, 2, 2) = -1;
    // Frame 1 already holds 1 at this point, so with the loop each of the nine frames holds its
    // own number there and a mix-up of frames shows in the value.
    for (int frame = 2; frame <= 9; ++frame)
        extended.at(frame, 1, 1) = float(frame);
    extended.time = "";
    Put("vec", "extended.vec", extended.bytes());
    PutBuffer("extended.vec", 2, extended.bytes());

    VecBuilder peak(3, 1, 1);
    peak.at(1, 1, 1) = 4;
    peak.scaleX = 0;
    Put("vec", "peak.vec", peak.bytes());
}

// The id goes in first and the keys follow in the order of the list; an empty list gives a record
// with its id alone.
MacroEventPtr Record(std::int32_t id, std::initializer_list<std::pair<const char*, MacroValue>> v) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, id);
    for (const auto& [key, value] : v)
        event->add(key, value);
    return event;
}

// The fault-vector search with the magnitude and direction deviations and the y interval, the
// compare vector of `type`, and the same half-width in both window keys of that type.
MacroEventPtr FaultSearch(std::int32_t type, std::int32_t halfX, std::int32_t halfY) {
    // Every key is written whatever type is, so two records differ just in the type and the
    // half-widths. halfX goes into CboMedianX and CboLocalMiddleX, halfY into their Y partners.
    return Record(30001, {{"ChkAbsDeviation", 1},
                          {"TxtAbsDeviation", std::string("2.5")},
                          {"ChkAbsInterval", 0},
                          {"OptAbsIntOut", true},
                          {"TxtAbsIntMin", std::string("0")},
                          {"TxtAbsIntMax", std::string("9")},
                          {"ChkDirDeviation", 1},
                          {"TxtDirDeviation", std::string("30")},
                          {"ChkXComp", 0},
                          {"OptXCompIntOut", false},
                          {"TxtXCompIntMin", std::string("-1")},
                          {"TxtXCompIntMax", std::string("1")},
                          {"ChkYComp", 1},
                          {"OptYCompIntOut", false},
                          {"TxtYCompIntMin", std::string("-1")},
                          {"TxtYCompIntMax", std::string("1")},
                          {"CompareVectorType", type},
                          {"CboMedianX", halfX},
                          {"CboMedianY", halfY},
                          {"CboLocalMiddleX", halfX},
                          {"CboLocalMiddleY", halfY},
                          {"TxtUserVectorX", std::string(".5")},
                          {"TxtUserVectorY", std::string("0")},
                          {"LogicalOr", true}});
}

// Goes through SaveMacroList instead of Put, so it makes the target folder itself. The Program is
// new for each file, so no event carries over from the macro before.
void PutMacro(const std::string& target, const std::string& name,
              const std::vector<MacroEventPtr>& events) {
    ui::ScriptedUi ui;
    Program program(ui);
    program.macro.replaceAll(events);
    std::filesystem::create_directories(Root / target);
    SaveMacroList(program, (Root / target / name).string());
}

// A macro with every kind of record the file knows, saved by the program's own writer.
void MacroSeeds() {
    // In the fault search here the two windows differ, 1 for the median and 2 for the local
    // middle, so reading the wrong pair shows; FaultSearch gives both the same size.
    std::vector<MacroEventPtr> events = {
        Record(10001, {{"Prefix", std::string("neu\\")}, {"Postfix", std::string("_a")}}),
        Record(10002, {{"Comment", std::string("Ölfilm")}}),
        Record(20002, {{"FileName", std::string("D:\\ref.krd")}}),
        Record(30001, {{"ChkAbsDeviation", 1},
                       {"TxtAbsDeviation", std::string("2.5")},
                       {"ChkAbsInterval", 0},
                       {"OptAbsIntOut", true},
                       {"TxtAbsIntMin", std::string("0")},
                       {"TxtAbsIntMax", std::string("9")},
                       {"ChkDirDeviation", 1},
                       {"TxtDirDeviation", std::string("30")},
                       {"ChkXComp", 0},
                       {"OptXCompIntOut", false},
                       {"TxtXCompIntMin", std::string("-1")},
                       {"TxtXCompIntMax", std::string("1")},
                       {"ChkYComp", 0},
                       {"OptYCompIntOut", false},
                       {"TxtYCompIntMin", std::string("-1")},
                       {"TxtYCompIntMax", std::string("1")},
                       {"CompareVectorType", 2},
                       {"CboMedianX", 1},
                       {"CboMedianY", 1},
                       {"CboLocalMiddleX", 2},
                       {"CboLocalMiddleY", 2},
                       {"TxtUserVectorX", std::string(".5")},
                       {"TxtUserVectorY", std::string("0")},
                       {"LogicalOr", true}}),
        Record(30002, {{"ChkPosX", 1}, {"ChkPosY", 0}}),
        Record(30003, {{"TxtFakX", std::string("1")},
                       {"TxtDeltaX", std::string("0")},
                       {"TxtFakY", std::string("-1")},
                       {"TxtDeltaY", std::string("5")},
                       {"TxtFakVecX", std::string("2")},
                       {"TxtFakVecY", std::string("2")}}),
        Record(40201, {{"XComp", 1}, {"YComp", -2}}),
        Record(40002, {{"FileName", std::string("maxima.txt")}, {"AutoTrafo", true}}),
        Record(50003, {{"Checked", true}}),
        Record(50104, {{"Value", 0.5}}),
        Record(60001, {{"FileName", std::string("serie.col")}}),
        Record(40101, {}),
    };
    PutMacro("macro", "all-commands.mak", events);
    // These two are raw bytes, not the writer's output. The explicit lengths matter: built from a
    // plain literal, each string would stop at its first zero byte, leaving this file empty and
    // the next one a single byte long.
    Put("macro", "empty.mak", std::string(4, '\0'));
    Put("macro", "view.mak",
        std::string("\x02\x00\x00\x00\x53\xC3\x00\x00\xFF\xFF"
                    "\xB8\xC3\x00\x00\x00\x00\x00\x00\x00\x00\xE0\x3F",
                    22));
}

// One record of each of the 41 commands, with every key the dispatch reads. File names are the
// bare names the run target finds in its work folder.
std::vector<MacroEventPtr> EveryCommand() {
    // The ids must be unique, because RunSeeds names a file after each one and a repeated id would
    // overwrite the earlier seed.
    std::vector<MacroEventPtr> events;
    const std::int32_t results[] = {10001, 10101, 10102, 10103, 10104, 10201, 10202, 10301, 10302};
    // Odd ids get a folder prefix and even ones none: 10101 gives "erg\" and "_10101", 10102 an
    // empty prefix and "_10102". The postfix differs for each id.
    for (std::int32_t id : results)
        events.push_back(Record(id, {{"Prefix", std::string(id % 2 ? "erg\\" : "")},
                                     {"Postfix", std::string("_") + std::to_string(id)}}));
    events.push_back(Record(10002, {{"Comment", std::string("Ölfilm")}}));
    events.push_back(Record(20002, {{"FileName", std::string("D:\\Messung\\ref.krd")}}));
    for (std::int32_t id : {20001, 20003, 20004, 20005, 20006})
        events.push_back(Record(id, {}));
    events.push_back(FaultSearch(1, 1, 1));
    events.push_back(Record(30002, {{"ChkPosX", 1}, {"ChkPosY", 1}}));
    events.push_back(Record(30003, {{"TxtFakX", std::string("2")},
                                    {"TxtDeltaX", std::string("-1.5")},
                                    {"TxtFakY", std::string("1")},
                                    {"TxtDeltaY", std::string("3")},
                                    {"TxtFakVecX", std::string("-1")},
                                    {"TxtFakVecY", std::string("-1")}}));
    for (std::int32_t id : {40001, 40101, 40102, 40103, 40104, 40105})
        events.push_back(Record(id, {}));
    events.push_back(Record(40002, {{"FileName", std::string("maxima.txt")}, {"AutoTrafo", true}}));
    events.push_back(Record(40201, {{"XComp", 1}, {"YComp", -2}}));
    events.push_back(Record(40202, {{"XComp", 3}, {"YComp", 0}}));
    for (std::int32_t id : {50001, 50002, 50003, 50004, 50005})
        events.push_back(Record(id, {{"Checked", id % 2 == 0}}));
    events.push_back(Record(50006, {{"Value", 2.5}}));
    for (std::int32_t id : {50101, 50102, 50103})
        events.push_back(Record(id, {}));
    events.push_back(Record(50104, {{"Value", -10.0}}));
    events.push_back(Record(50105, {{"Value", 10.0}}));
    events.push_back(Record(50106, {}));
    events.push_back(Record(60001, {{"FileName", std::string("serie.col")}}));
    return events;
}

// Each command alone, all of them in one macro, the buffer commands after a load and after a
// copy, and the fault search with each kind of compare vector.
void RunSeeds() {
    std::vector<MacroEventPtr> every = EveryCommand();
    // The records are shared by pointer between their own files and every-command.mak, so writing
    // one macro must leave them unchanged for the next.
    for (const MacroEventPtr& event : every)
        PutMacro("run", std::to_string(EventIdOf(*event)) + ".mak", {event});
    PutMacro("run", "every-command.mak", every);
    auto plain = [](std::int32_t id) { return Record(id, {}); };
    PutMacro("run", "buffer-loaded.mak",
             {Record(20002, {{"FileName", std::string("ref.krd")}}), plain(20003), plain(20004),
              plain(20005), plain(20006)});
    PutMacro("run", "buffer-copied.mak", {plain(20001), plain(40103), plain(20006), plain(20003)});
    // EveryCommand covers type 1 alone, so these files add the other compare vectors. The
    // half-widths 2 and 1 differ, which makes a swap of x and y visible.
    for (std::int16_t type = 1; type <= 4; ++type)
        PutMacro("run", "fault-search-" + std::to_string(type) + ".mak",
                 {FaultSearch(type, 2, 1), plain(40001)});
}

CollectionBuilder Collection(int columns, int rows, int entries) {
    CollectionBuilder b(columns, rows);
    b.firstX = 1.25;
    b.lastX = 5;
    b.firstY = 9.5;
    b.lastY = 8;
    // The values depend on the point and the entry, so mixed-up records can be told apart. For i =
    // 2, j = 1, k = 1 the lambdas give 2 + 0.1 + 1 = 3.1, 1 - 2 = -1 and, as 4 % 3 is 1, true. The
    // third one is false wherever 3 divides i + j + k, a pattern that shifts from one entry to the
    // next.
    for (int k = 0; k < entries; ++k)
        b.add([k](int i, int j) { return i + j / 10.0 + k; },
              [k](int i, int j) { return k - i * j; },
              [k](int i, int j) { return (i + j + k) % 3 != 0; });
    return b;
}

void CollectionSeeds() {
    // The three targets start from the same files. In one.col any selection takes the last entry,
    // which leads the viewer target to its check that the file is deleted.
    for (const char* target : {"statistics", "collect", "viewer"}) {
        Put(target, "three-by-two.col", Collection(3, 2, 3).bytes());
        Put(target, "four-by-two.col", Collection(4, 2, 2).bytes());
        Put(target, "one.col", Collection(1, 1, 1).bytes());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Has to come before the seed functions. Their own order is free, since no two of them write
    // the same file.
    Root = argv[1];
    KrdSeeds();
    DatSeeds();
    VecSeeds();
    MacroSeeds();
    RunSeeds();
    CollectionSeeds();
    return 0;
}
