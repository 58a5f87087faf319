/*
 * Lists the source names of a collection and removes selected entries inside the file itself. A
 * listing sets the entry count and record length, and the removal relies on both, so FillListBox
 * has to succeed before cmdDelete_Click. A removal first plans its steps, then copies entries from
 * the end into the gaps, writes the lower count and finally cuts the file. This order keeps the
 * stored count from covering bytes that are already gone. A new listing follows unless the
 * collection became empty, because moved entries have new numbers.
 */
#include "statistics/CollectionViewer.h"

#include "fields/NumberText.h"
#include "fields/Program.h"
#include "fields/TrimBlanks.h"
#include "fields/system/FileAttributes.h"
#include "fields/system/FileIo.h"
#include "fields/system/FileSize.h"
#include "statistics/Collection.h"
#include "statistics/StatisticsMenu.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <unistd.h>

namespace marovane {

namespace {

constexpr const char* RemoveTitle = "Marovane - Vektorfelder entfernen";

std::string ErrorText(const RunError& error) {
    return error.description() + "   (Fehler-Nr. " + TrimmedNumberText(error.number()) + ")";
}

std::string Count(std::int64_t value) {
    return TrimmedNumberText(double(value));
}

void Box(Program& program, const std::string& text, const char* title, ui::Icon icon) {
    program.ui.messageBox({text, title, icon, ui::Buttons::Ok, 1});
}

// The collection opened for one step of a removal: whole records read and written in place.
// It never creates the file, so a collection that vanished meanwhile is reported, not rebuilt.
class RecordFile {
  public:
    explicit RecordFile(const std::string& path) : path_(path) {
        // Without O_CREAT a missing file makes the open fail. O_CLOEXEC keeps the descriptor out
        // of programs started meanwhile.
        fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0) throw ErrnoError(errno, path);
    }
    ~RecordFile() {
        // Covers the paths left by an exception. Errors are dropped here, so a successful step
        // calls close() itself to learn of them.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would own the same descriptor and close it a second time.
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Fills `bytes` to the size it already has, so the caller sets the length. A read may deliver
    // less than asked; the loop then continues behind the part received.
    void readAt(std::int64_t offset, std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                  off_t(offset + std::int64_t(done)));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw ErrnoError(errno, path_);
            // The end of the file inside a record is an error, as half a record must not be copied
            // over another.
            if (got == 0) throw RunError(ErrPastEndOfFile);
            done += std::size_t(got);
        }
    }
    // Writes `size` bytes; `done` tells how many reached the file when the write fails.
    void writeAt(std::int64_t offset, const char* data, std::size_t size, std::size_t& done) {
        // `done` belongs to the caller and grows with each partial write, so it still holds the
        // right number after a throw.
        for (done = 0; done < size;) {
            ssize_t put =
                ::pwrite(fd_, data + done, size - done, off_t(offset + std::int64_t(done)));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) throw ErrnoError(errno, path_);
            done += std::size_t(put);
        }
    }
    void close() {
        int fd = fd_;
        // Cleared before the call, so the destructor does not close the descriptor again when this
        // throws.
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) throw ErrnoError(errno, path_);
    }

  private:
    std::string path_;
    int fd_ = -1;
};

// A move that failed; `targetDamaged` when the entry it was writing over could not be put back.
struct MoveFailure {
    RunError error;
    bool targetDamaged;
};

std::string InfoText(const std::string& path, const CollectionHeader& header) {
    return "Name der Kollektion:  " + TrimBlanks(path) + "\nInhalt:  " + Count(header.entryCount) +
           " Vektorfelder gesammelt\nGröße der Vektorfelder:  " + Count(header.columns) + " x " +
           Count(header.rows);
}

std::size_t SelectedCount(const std::vector<bool>& selected, std::size_t lines) {
    std::size_t count = 0;
    // Selections beyond the list are ignored and missing ones count as not selected. PlanRemoval
    // treats them the same way, so the number in the question matches the steps carried out.
    for (std::size_t line = 0; line < lines && line < selected.size(); ++line)
        if (selected[line]) ++count;
    return count;
}

void ReportMoveFailure(Program& program, const MoveFailure& failure, std::int64_t removed,
                       std::size_t selected) {
    std::string text = "Beim Entfernen der Vektorfelder aus der Kollektion ist der folgende "
                       "Fehler aufgetreten:\n\n" +
                       ErrorText(failure.error) + "\n\n";
    if (removed == 0)
        text += "Es wurde keine Datei entfernt.";
    else
        text += std::string(removed == 1 ? "Es wurde" : "Es wurden") + " nur " + Count(removed) +
                " der " + Count(std::int64_t(selected)) + " ausgewählten Dateien entfernt.";
    if (failure.targetDamaged)
        text += " Dabei kann ein zum Entfernen ausgewähltes Vektorfeld beschädigt worden sein.";
    text += " Alle nicht ausgewählten Vektorfelder sind vollständig in der Kollektion erhalten.";
    Box(program, text, "Marovane - FEHLER", ui::Icon::Exclamation);
}

void ReportCountFailure(Program& program, const RunError& error, std::int32_t before, int moves) {
    std::string text = "Beim Schreiben der Anzahl der Vektorfelder in die Kollektion ist der "
                       "folgende Fehler aufgetreten:\n\n" +
                       ErrorText(error) + "\n\n";
    // Dropping a last entry writes nothing, so without moves the file is as before. Each move
    // leaves its source entry in place, and the old count still covers it: two moves mean two
    // entries held twice.
    if (moves == 0)
        text += "Die Kollektion ist unverändert.";
    else
        text += "Die Kollektion zählt daher weiterhin " + Count(before) +
                " Vektorfelder, von denen " +
                (moves == 1 ? std::string("eines doppelt enthalten ist.")
                            : Count(moves) + " doppelt enthalten sind.");
    Box(program, text, "Marovane - FEHLER", ui::Icon::Exclamation);
}

} // namespace

std::vector<RemovalStep> PlanRemoval(const std::vector<bool>& selected, std::int32_t entryCount) {
    // The bounds test lets the selection be shorter than the collection.
    auto isSelected = [&](std::int32_t k) {
        return k >= 1 && std::size_t(k - 1) < selected.size() && selected[std::size_t(k - 1)];
    };
    std::int32_t remaining = 0;
    for (std::int32_t k = 1; k <= entryCount; ++k)
        if (isSelected(k)) ++remaining;
    // The selected entries in low..last always number `remaining`, so `low` never passes `last`.
    std::vector<RemovalStep> steps;
    // Five entries with 1 and 4 selected: entry 5 is kept and moves to 1, then entry 4 is selected
    // and simply dropped. The steps are {5, 1} and {4, 0}, and the file holds 5, 2, 3.
    for (std::int32_t last = entryCount, low = 1; remaining > 0; --remaining, --last) {
        RemovalStep step{last, 0};
        if (!isSelected(last)) {
            while (!isSelected(low))
                ++low;
            // Moving `low` on is essential: the filled place still reads as selected but now holds
            // a kept entry.
            step.target = low++;
        }
        steps.push_back(step);
    }
    return steps;
}

void CollectionViewer::ChooseCollection(const std::string& directoryPath) {
    // Only the path is stored here; the listing is a separate call, meant for a viewer that is not
    // closed.
    collectionFile_ = AskForCollection(program_, directoryPath);
    if (collectionFile_.empty()) close();
}

void CollectionViewer::FillListBox() {
    program_.ui.setBusy(true);
    // Stays off until the whole listing has succeeded, so a removal cannot start from a partly
    // read state.
    deleteEnabled_ = false;
    lines_.clear();
    ++listings_;
    // The reader is built inside the first try, so that open errors get their own message, yet it
    // must outlive that block for the reading below.
    std::optional<CollectionReader> reader;
    try {
        CreateCollectionWhenMissing(collectionFile_);
        reader.emplace(collectionFile_);
    } catch (const RunError& error) {
        // The busy state ends before each message box, as the box waits for the user.
        program_.ui.setBusy(false);
        Box(program_,
            "Beim Öffnen der Kollektion ist der folgende Fehler aufgetreten:\n\n" +
                ErrorText(error) + "\n",
            "Marovane  -  FEHLER", ui::Icon::Exclamation);
        close();
        return;
    }
    try {
        if (!readNames(*reader)) {
            reader->close();
            program_.ui.setBusy(false);
            Box(program_, "    COL-Datei ist nicht von Marovane!", "Marovane - FEHLER",
                ui::Icon::Exclamation);
            close();
            return;
        }
    } catch (const RunError& error) {
        reader->close();
        program_.ui.setBusy(false);
        Box(program_,
            "Beim Einlesen der Kollektion ist der folgende Fehler aufgetreten:\n\n" +
                ErrorText(error) + "\n",
            "Marovane - FEHLER", ui::Icon::Exclamation);
        close();
        return;
    }
    reader->close();
    program_.ui.setBusy(false);
    deleteEnabled_ = true;
}

// False for a file without the magic or of another version. Only the names are read, one seek
// per entry, so a large collection lists without reading its components.
bool CollectionViewer::readNames(CollectionReader& reader) {
    if (!reader.readMagic()) return false;
    CollectionHeader header = reader.readHeader();
    // Tested before the grid and the count are used, since another version may lay them out
    // differently.
    if (header.version != CollectionVersion) return false;
    entryCount_ = header.entryCount;
    collectionInfo_ = InfoText(collectionFile_, header);
    program_.ui.pumpEvents();
    // Throws for an unusable grid, which FillListBox reports as a read error. It must precede the
    // loop, whose seeks depend on this length.
    recordLength_ = RequireUsableGrid(header);
    // The seeks run upwards, and a name ends before the next entry begins, so the reader never has
    // to reopen the file. A count of 0 or below gives an empty list.
    for (std::int32_t k = 1; k <= entryCount_; ++k) {
        reader.seekEntry(recordLength_, k);
        lines_.push_back(TrimBlanks(reader.readSourceName()));
    }
    return true;
}

void CollectionViewer::cmdDelete_Click(const std::vector<bool>& selected) {
    // When the attribute cannot be determined, the file is treated as writable; a real obstacle
    // then shows up as an open error during the removal.
    if (IsReadOnly(collectionFile_).value_or(false)) {
        ui::Answer answer = program_.ui.messageBox(
            {"ACHTUNG: Bei der aktuellen Kollektion ist das Schreibschutz-Attribut gesetzt!\n\n"
             "Soll das Schreibschutz-Attribut entfernt werden?",
             "Marovane - Vektorfelder aus Kollektion entfernen", ui::Icon::Question,
             ui::Buttons::YesNo, 2});
        if (answer != ui::Answer::Yes) return;
        ClearReadOnly(collectionFile_);
    }
    std::size_t count = SelectedCount(selected, lines_.size());
    if (count == 0) {
        Box(program_, "Sie müssen dazu irgendwelche Dateien ausgewählt haben!", RemoveTitle,
            ui::Icon::Information);
        return;
    }
    std::string files = count == 1 ? " Datei" : " Dateien";
    ui::Answer answer = program_.ui.messageBox(
        {"Wollen sie diese " + Count(std::int64_t(count)) + files + " wirklich entfernen?",
         RemoveTitle, ui::Icon::Question, ui::Buttons::YesNo, 1});
    if (answer != ui::Answer::Yes) return;
    removeEntries(selected, count);
}

// Compacts from the end and commits the new count once. A failing move stops the compaction:
// the count then covers the entries before that step, which are all whole and hold every entry
// that was not selected, since each finished step only copied an entry from the end.
void CollectionViewer::removeEntries(const std::vector<bool>& selected, std::size_t count) {
    program_.ui.setBusy(true);
    const std::int32_t before = entryCount_;
    int moves = 0;
    std::optional<MoveFailure> failure;
    // The plan is made once, before the first step, so lowering entryCount_ inside the loop does
    // not alter it.
    for (const RemovalStep& step : PlanRemoval(selected, entryCount_)) {
        if (step.target != 0) {
            try {
                MoveCollectionRecord(step.last, step.target);
            } catch (const MoveFailure& f) {
                failure = f;
                break;
            }
            ++moves;
        }
        // Reached only after a drop or a completed move, so entryCount_ covers finished steps
        // alone.
        --entryCount_;
    }
    std::optional<RunError> countFailure;
    // Also runs after a failed move, to keep the steps that did finish. If the first step failed,
    // there is nothing to write.
    if (entryCount_ != before) {
        try {
            writeEntryCount();
        } catch (const RunError& error) {
            countFailure = error;
        }
    }
    program_.ui.setBusy(false);
    if (failure) ReportMoveFailure(program_, *failure, before - entryCount_, count);
    if (countFailure) {
        ReportCountFailure(program_, *countFailure, before, moves);
        // The file still has its old count while entryCount_ is already lower; listing again takes
        // the value from the file. Returning here also skips the cut, which would remove entries
        // the old count includes.
        FillListBox();
        return;
    }
    if (entryCount_ < 1) {
        DeleteFileQuietly(collectionFile_);
        Box(program_,
            "Da alle Vektorfelder entfernt wurden, wurde damit die Kollektion vollständig "
            "gelöscht.",
            "Marovane - Kollektion gelöscht", ui::Icon::Information);
        close();
        return;
    }
    // Cuts off the tail left by the moves and drops. Three entries of 1741 bytes leave 75 + 5223 =
    // 5298. The narrowing holds, because the new end is no further than the start of the old last
    // entry, which readNames had already range-checked.
    if (entryCount_ != before)
        SetFileSize(program_, collectionFile_,
                    HeaderLength + std::int32_t(entryCount_ * std::int64_t(recordLength_)));
    FillListBox();
}

// Copies entry `from` over entry `to`. The entry written over was selected for removal; should
// the write fail part-way, the bytes already written are put back, so every entry stays whole.
void CollectionViewer::MoveCollectionRecord(std::int32_t from, std::int32_t to) {
    try {
        RecordFile file(collectionFile_);
        std::string record(std::size_t(recordLength_), '\0');
        // The old content of the target, read before the first write. If either read fails, the
        // file has not been touched.
        std::string kept(record.size(), '\0');
        file.readAt(EntryOffset(recordLength_, from), record);
        file.readAt(EntryOffset(recordLength_, to), kept);
        std::size_t written = 0;
        try {
            file.writeAt(EntryOffset(recordLength_, to), record.data(), record.size(), written);
        } catch (const RunError& error) {
            std::size_t restored = 0;
            bool whole = true;
            try {
                // Only the overwritten part goes back: after 1000 of 1741 bytes, the first 1000
                // are restored and the rest was never changed.
                file.writeAt(EntryOffset(recordLength_, to), kept.data(), written, restored);
            } catch (const RunError&) {
                whole = false;
            }
            // MoveFailure is not a RunError, so the handlers below let it through and the damage
            // flag survives.
            throw MoveFailure{error, !whole};
        }
        file.close();
    } catch (const RunError& error) {
        throw MoveFailure{error, false};
    } catch (const std::bad_alloc&) {
        // Both buffers are allocated before anything is written, so the target is still whole.
        throw MoveFailure{RunError(ErrOutOfMemory), false};
    }
}

void CollectionViewer::writeEntryCount() {
    RecordFile file(collectionFile_);
    char bytes[sizeof entryCount_];
    // Copies the count in the machine's own byte order; the four bytes replace just the count in
    // the header.
    std::memcpy(bytes, &entryCount_, sizeof bytes);
    std::size_t written = 0;
    file.writeAt(EntryCountOffset, bytes, sizeof bytes, written);
    file.close();
}

} // namespace marovane
