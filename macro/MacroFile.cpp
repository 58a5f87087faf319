/*
 * Stores the macro as a command count followed by one record per command, and reads it back. A
 * table per command id lists the fields in file order, and both the writing and the reading side
 * walk that same table, so they share one layout. Saving streams the live list straight to disk.
 * Loading collects the records in a separate vector and hands them to the macro after the last one
 * was read. Errors travel as RunError up to the two public functions, which turn them into a
 * message box and false.
 */
#include "macro/MacroFile.h"

#include "fields/Additional.h"
#include "fields/Program.h"
#include "fields/system/FileIo.h"

#include <optional>
#include <span>

namespace marovane {

namespace {

enum class FieldKind { I32, B16, F64, TXT };

// One field of a command in the file. Most fields carry the record key of the same name. The
// mirror command's "ChkDirX"/"ChkDirY" have no record key: they are written as 0 (components
// keep their direction) and dropped when read. The transformation's single "TxtFakVec" is
// written from "TxtFakVecX" and read into both "TxtFakVecX" and "TxtFakVecY".
struct FileField {
    // Decides the width on disk as well as the type: 4 bytes for I32, 2 for B16, 8 for F64, and a
    // text for TXT.
    FieldKind kind;
    const char* writeKey; // nullptr: written as 0
    // The value read is stored under each non-null key. With both null it is still read, because
    // the fields behind it would otherwise be taken from the wrong position, and then discarded.
    const char* readKeys[2];
};

constexpr FileField Txt(const char* key) {
    return {FieldKind::TXT, key, {key, nullptr}};
}
constexpr FileField I32(const char* key) {
    return {FieldKind::I32, key, {key, nullptr}};
}
constexpr FileField B16(const char* key) {
    return {FieldKind::B16, key, {key, nullptr}};
}
constexpr FileField F64(const char* key) {
    return {FieldKind::F64, key, {key, nullptr}};
}

constexpr FileField ResultFields[] = {Txt("Prefix"), Txt("Postfix")};
constexpr FileField CommentFields[] = {Txt("Comment")};
constexpr FileField FileNameFields[] = {Txt("FileName")};
// The order of the entries is the file layout. Moving, inserting or retyping one shifts everything
// after it, and macro files saved earlier would no longer read correctly.
constexpr FileField FaultVectorFields[] = {
    I32("ChkAbsDeviation"), Txt("TxtAbsDeviation"),   I32("ChkAbsInterval"),
    B16("OptAbsIntOut"),    Txt("TxtAbsIntMin"),      Txt("TxtAbsIntMax"),
    I32("ChkDirDeviation"), Txt("TxtDirDeviation"),   I32("ChkXComp"),
    B16("OptXCompIntOut"),  Txt("TxtXCompIntMin"),    Txt("TxtXCompIntMax"),
    I32("ChkYComp"),        B16("OptYCompIntOut"),    Txt("TxtYCompIntMin"),
    Txt("TxtYCompIntMax"),  I32("CompareVectorType"), I32("CboMedianX"),
    I32("CboMedianY"),      I32("CboLocalMiddleX"),   I32("CboLocalMiddleY"),
    Txt("TxtUserVectorX"),  Txt("TxtUserVectorY"),    B16("LogicalOr"),
};
constexpr FileField MirrorFields[] = {
    I32("ChkPosX"),
    {FieldKind::I32, nullptr, {nullptr, nullptr}}, // ChkDirX
    I32("ChkPosY"),
    {FieldKind::I32, nullptr, {nullptr, nullptr}}, // ChkDirY
};
constexpr FileField TransformationFields[] = {
    Txt("TxtFakX"),
    Txt("TxtDeltaX"),
    Txt("TxtFakY"),
    Txt("TxtDeltaY"),
    {FieldKind::TXT, "TxtFakVecX", {"TxtFakVecX", "TxtFakVecY"}}, // TxtFakVec
};
constexpr FileField ConstantVectorFields[] = {I32("XComp"), I32("YComp")};
constexpr FileField VortexFields[] = {Txt("FileName"), B16("AutoTrafo")};
constexpr FileField CheckedFields[] = {B16("Checked")};
constexpr FileField ValueFields[] = {F64("Value")};

// The spans point at the constant tables above and stay valid for the whole program. An id that is
// not listed gets an empty span, so its record is the id alone; a command with parameters needs a
// case here, or its values are left out of the file.
std::span<const FileField> FieldsOf(std::int32_t id) {
    switch (id) {
    case 10001:
    case 10101:
    case 10102:
    case 10103:
    case 10104:
    case 10201:
    case 10202:
    case 10301:
    case 10302:
        return ResultFields;
    case 10002:
        return CommentFields;
    case 20002:
    case 60001:
        return FileNameFields;
    case 30001:
        return FaultVectorFields;
    case 30002:
        return MirrorFields;
    case 30003:
        return TransformationFields;
    case 40201:
    case 40202:
        return ConstantVectorFields;
    case 40002:
        return VortexFields;
    case 50001:
    case 50002:
    case 50003:
    case 50004:
    case 50005:
        return CheckedFields;
    case 50006:
    case 50104:
    case 50105:
        return ValueFields;
    default:
        return {};
    }
}

void ShowMacroFileError(Program& program, const std::string& text) {
    program.ui.messageBox({text, "Marovane", ui::Icon::Exclamation, ui::Buttons::Ok, 1});
}

void WriteField(OutputFile& file, const FileField& field, const MacroEvent& event) {
    if (!field.writeKey) {
        file.writeInt32(0);
        return;
    }
    // Throws MissingMacroKey when the record lacks the key. As that is a RunError, the save ends
    // here and is reported as a write failure.
    const MacroValue& value = event.value(field.writeKey);
    switch (field.kind) {
    case FieldKind::I32:
        // A fraction is rounded, halves to even, so 2.5 is stored as 2; a value beyond 32 bits
        // raises RunError 6 and ends the save.
        file.writeInt32(ToInt32(value));
        break;
    case FieldKind::B16:
        // True is written as -1, with all 16 bits set; ReadField accepts any non-zero value as
        // true.
        file.writeInt16(ToFlag(value) ? -1 : 0);
        break;
    case FieldKind::F64:
        file.writeDouble(ToDouble(value));
        break;
    case FieldKind::TXT:
        file.writeText(ToText(value));
        break;
    }
}

void WriteRecord(OutputFile& file, const MacroEvent& event) {
    // Read with value() and not with EventIdOf, which would turn a missing id into 0 and write a
    // record for no command.
    std::int32_t id = ToInt32(event.value(EventIdKey));
    file.writeInt32(id);
    for (const FileField& field : FieldsOf(id))
        WriteField(file, field, event);
}

// The kind also fixes which alternative the MacroValue holds: B16 comes back as a Boolean, not as
// a 16-bit integer, and TXT stays text even when it looks like a number.
MacroValue ReadField(InputFile& file, FieldKind kind) {
    switch (kind) {
    case FieldKind::I32:
        return file.readInt32();
    case FieldKind::B16:
        return file.readInt16() != 0;
    case FieldKind::F64:
        return file.readDouble();
    case FieldKind::TXT:
        break;
    }
    return file.readText();
}

MacroEventPtr ReadRecord(InputFile& file) {
    auto event = std::make_shared<MacroEvent>();
    std::int32_t id = file.readInt32();
    event->add(EventIdKey, id);
    for (const FileField& field : FieldsOf(id)) {
        MacroValue value = ReadField(file, field.kind);
        // One value in the file may fill two keys: a "TxtFakVec" of "2" sets both "TxtFakVecX" and
        // "TxtFakVecY" to "2".
        for (const char* key : field.readKeys)
            if (key) event->add(key, value);
    }
    return event;
}

// Every record takes at least its 4-byte id, which bounds a plausible count.
std::vector<MacroEventPtr> ReadRecords(Program& program, InputFile& file) {
    std::int32_t count = file.readInt32();
    // Tested before any record is read, so a damaged count cannot start a huge loop. With 12 bytes
    // remaining, 12 / 4 = 3: a count of 3 passes and 4 throws.
    if (count < 0 || static_cast<std::uint64_t>(count) > file.remaining() / 4)
        throw RunError(ErrPastEndOfFile);
    std::vector<MacroEventPtr> events;
    for (std::int32_t k = 0; k < count; ++k) {
        // Set only after the record was read completely. When a later record fails, it keeps
        // pointing at the last good one, although that record never enters the macro.
        program.CurrentMacroEvent = ReadRecord(file);
        events.push_back(program.CurrentMacroEvent);
    }
    return events;
}

} // namespace

bool SaveMacroList(Program& program, const std::string& path) {
    // Comes before the opening, which creates a file but not the folders above it.
    CreateFolders(path);
    // Held in an optional so that opening has its own handler and message, while the file outlives
    // that block for the writing below.
    std::optional<OutputFile> file;
    try {
        // Written from the first byte on; an older, longer file keeps its tail, which a reader
        // never reaches.
        file.emplace(path, OpenMode::ReadWrite);
    } catch (const RunError&) {
        ShowMacroFileError(program, "Fehler beim Öffnen der Datei");
        return false;
    }
    try {
        const MacroEventList& macro = program.macro;
        file->writeInt32(macro.count());
        for (int p = 1; p <= macro.count(); ++p) {
            program.CurrentMacroEvent = macro.at(p);
            WriteRecord(*file, *program.CurrentMacroEvent);
        }
        // Closing belongs to the guarded part, so an error that shows up only then also counts as
        // a failed save.
        file->close();
        return true;
    } catch (const RunError&) {
        // A second error while closing must not escape, or the message below would be skipped and
        // the caller would get an exception in place of false.
        try {
            file->close(); // keeps what was written so far
        } catch (const RunError&) {
            file->abandon();
        }
        ShowMacroFileError(program, "Fehler beim Schreiben in die Datei");
        return false;
    }
}

bool LoadMacroList(Program& program, const std::string& path) {
    std::vector<MacroEventPtr> events;
    try {
        InputFile file(path);
        // The inner handler takes the read errors, which leaves the outer one with a failure to
        // open the file; each has its own text.
        try {
            events = ReadRecords(program, file);
        } catch (const RunError&) {
            ShowMacroFileError(program, "Fehler beim Lesen der Datei!\nDie Datei ist unvollständig "
                                        "oder beschädigt, das bisherige Makro bleibt erhalten.");
            return false;
        }
    } catch (const RunError&) {
        ShowMacroFileError(program, "Fehler beim Öffnen der Datei!");
        return false;
    }
    program.macro.replaceAll(std::move(events));
    return true;
}

} // namespace marovane
