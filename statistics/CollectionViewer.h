#pragma once
// What the collection viewer shows and does, without the window: the collection's name, size
// and source names, and the removal of selected entries in place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace marovane {

struct Program;
class CollectionReader;

// One step of the removal: each takes away one selected entry, either the last entry (when it
// is selected itself) or the lowest selected entry not yet filled, which receives the last one.
struct RemovalStep {
    std::int32_t last;   // the entry count before the step
    std::int32_t target; // the entry that receives `last`; 0 when `last` is simply dropped
};

// The steps for the selection (`selected[k - 1]` for entry k; missing lines are not selected)
// of a collection of `entryCount` entries. Only entries from the end move.
std::vector<RemovalStep> PlanRemoval(const std::vector<bool>& selected, std::int32_t entryCount);

class CollectionViewer {
  public:
    explicit CollectionViewer(Program& program) : program_(program) {}

    // The open dialog in `directoryPath` (Form_Load); Cancel closes the viewer.
    void ChooseCollection(const std::string& directoryPath);
    // Reads the header and the source names into the info text and the list. A file that is no
    // collection, or one that cannot be read, is reported and closes the viewer.
    void FillListBox();
    // Removes the entries of the selected lines, `selected[line]` for the 0-based list lines.
    void cmdDelete_Click(const std::vector<bool>& selected);

    // True once the viewer has ended: its window closes.
    bool closed() const { return closed_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    const std::string& CollectionFile() const { return collectionFile_; }
    std::int32_t EntryCount() const { return entryCount_; }
    std::int32_t RecordLength() const { return recordLength_; }
    static constexpr std::int32_t HeaderLength = 75;
    // lblCollectionInfo: three lines.
    const std::string& collectionInfo() const { return collectionInfo_; }
    // lstCollectedFiles: line k - 1 is entry k.
    const std::vector<std::string>& lines() const { return lines_; }
    // Counts the listings: a window shows the list afresh (nothing selected) when it changed.
    int listings() const { return listings_; }

  private:
    bool readNames(CollectionReader& reader);
    void removeEntries(const std::vector<bool>& selected, std::size_t count);
    void MoveCollectionRecord(std::int32_t from, std::int32_t to);
    void writeEntryCount();
    void close() { closed_ = true; }

    Program& program_;
    std::string collectionFile_;
    std::int32_t entryCount_ = 0;
    std::int32_t recordLength_ = 0;
    std::string collectionInfo_;
    std::vector<std::string> lines_;
    bool deleteEnabled_ = false;
    bool closed_ = false;
    int listings_ = 0;
};

} // namespace marovane
