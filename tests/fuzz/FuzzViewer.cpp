// Collection files through the collection viewer: the listing, then the removal of the entries
// that the input's last byte selects. A listed collection keeps every entry that was not
// selected; a refused one is reported in one box and left unchanged.
#include "fields/Program.h"
#include "statistics/Collection.h"
#include "statistics/CollectionViewer.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

using namespace marovane;
using namespace marovane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.col", data, size);
    std::string before(reinterpret_cast<const char*>(data), size);
    FreshProgram fresh;
    // Queued before ChooseCollection, which has to come back with this very path open.
    fresh.ui.fileAnswers.push_back(input);
    CollectionViewer viewer(fresh.program);
    viewer.ChooseCollection(ScratchFolder());
    Expect(!viewer.closed() && viewer.CollectionFile() == input, "the viewer opens the file");
    viewer.FillListBox();
    Expect(fresh.ui.busyDepth == 0, "the pointer is back to the default");
    Expect(ReadFile(input) == before, "listing never changes the collection");
    if (viewer.closed()) {
        Expect(fresh.ui.boxes.size() == 1, "a refused collection is reported once");
        Expect(!viewer.deleteEnabled(), "a refused collection cannot be changed");
        return 0;
    }
    Expect(fresh.ui.boxes.empty(), "a listed collection shows no box");
    std::int32_t columns = 0, rows = 0;
    // Copied with memcpy because offsets 35 and 39 are not aligned for a 32-bit integer. The reads
    // must stay behind the closed() return, as a shorter input would end before byte 43.
    std::memcpy(&columns, data + 35, sizeof columns); // a listed file holds the whole header
    std::memcpy(&rows, data + 39, sizeof rows);
    Expect(columns >= 1 && rows >= 1, "a listed collection has a grid of at least one point");
    Expect(viewer.deleteEnabled(), "a listed collection can be changed");
    // A negative entry count stands for no lines, hence the lower bound of 0.
    Expect(std::int64_t(viewer.lines().size()) == std::max(viewer.EntryCount(), 0),
           "one line per entry");

    std::uint8_t pattern = size > 0 ? data[size - 1] : 0;
    std::vector<bool> selected(viewer.lines().size());
    std::vector<std::string> kept;
    for (std::size_t line = 0; line < selected.size(); ++line) {
        selected[line] = (pattern >> (line % 8)) & 1;
        if (!selected[line]) kept.push_back(viewer.lines()[line]);
    }
    bool any = std::find(selected.begin(), selected.end(), true) != selected.end();
    // Read before the click, which closes the viewer when no entry remains.
    const std::int32_t recordLength = viewer.RecordLength();
    viewer.cmdDelete_Click(selected);
    Expect(fresh.ui.busyDepth == 0, "the pointer is back to the default after removing");
    if (!any) {
        Expect(ReadFile(input) == before, "nothing selected changes nothing");
        return 0;
    }
    // The list of boxes was empty before the click, so one found here comes from the removal.
    for (const auto& box : fresh.ui.boxes)
        if (box.title.find("FEHLER") != std::string::npos) return 0; // reported; checked by tests
    // Something was selected, so nothing kept means that each line was selected.
    if (kept.empty()) {
        Expect(viewer.closed() && !std::filesystem::exists(input),
               "a collection without entries is deleted");
        return 0;
    }
    Expect(!viewer.closed(), "the viewer stays open while entries remain");
    // The equality also demands that surplus bytes behind the last record are gone after a
    // removal.
    Expect(std::int64_t(std::filesystem::file_size(input)) ==
               CollectionHeaderLength + std::int64_t(kept.size()) * recordLength,
           "the file is cut behind the remaining entries");
    // Sorting both sides lets the removal change the order of the entries; equal lines still have
    // to occur equally often.
    std::vector<std::string> listed = viewer.lines();
    std::sort(listed.begin(), listed.end());
    std::sort(kept.begin(), kept.end());
    Expect(listed == kept, "every entry that was not selected stays in the collection");
    return 0;
}
