/*
 * Removes entries from a collection by operating the collection viewer as a user would: the file
 * answers the open dialog, the list is filled, entries are marked and the delete command is
 * called. Arguments are parsed before a ui exists, and every entry number is checked against the
 * list before anything is deleted, so one bad number removes nothing. Success is judged by how far
 * the entry count drops.
 */
#include "tests/headless/HeadlessRunner.h"

#include "fields/Program.h"
#include "fields/system/Paths.h"
#include "statistics/CollectionViewer.h"

#include <algorithm>
#include <charconv>

namespace marovane::headless {

namespace {

constexpr const char* RemoveUsage =
    "usage: marovane-headless remove COLLECTION INDEX... [--answer BUTTON]...\n";

struct RemoveArguments {
    VerbArguments shared;
    std::string collection;
    std::vector<long> entries; // 1-based
};

std::optional<long> PositiveNumber(const std::string& text) {
    long value = 0;
    // from_chars must consume the whole text: "12" gives 12, while "3x" stops early and is
    // refused. Overflow comes back as an error, and "0" and "-2" fail the lower bound.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// The error text, or nothing when the arguments are sound.
std::optional<std::string> ParseRemove(const std::vector<std::string>& in, RemoveArguments& out) {
    if (auto problem = SplitArguments(in, false, out.shared)) return problem;
    const std::vector<std::string>& positional = out.shared.positional;
    if (positional.size() < 2) return std::string("COLLECTION and at least one INDEX are needed");
    out.collection = positional[0];
    for (std::size_t k = 1; k < positional.size(); ++k) {
        std::optional<long> entry = PositiveNumber(positional[k]);
        if (!entry) return "\"" + positional[k] + "\" is no entry number (1, 2, ...)";
        out.entries.push_back(*entry);
    }
    return std::nullopt;
}

} // namespace

int RemoveHeadless(const std::vector<std::string>& arguments, std::ostream& err) {
    RemoveArguments args;
    if (auto problem = ParseRemove(arguments, args))
        return RefuseArguments(err, *problem, RemoveUsage);
    std::unique_ptr<ui::ScriptedUi> ui = MakeHeadlessUi(err, std::move(args.shared.answers));
    Program program(*ui);
    CollectionViewer viewer(program);
    ui->fileAnswers.push_back(args.collection); // the open dialog's choice
    viewer.ChooseCollection(FolderOf(args.collection));
    viewer.FillListBox();
    if (viewer.closed()) return RunRefused;
    std::vector<bool> selected(viewer.lines().size(), false);
    for (long entry : args.entries) {
        // PositiveNumber guarantees at least 1, so the cast can't wrap and entry - 1 is a valid
        // index. With 3 lines, entry 3 marks index 2 and entry 4 is refused.
        if (std::size_t(entry) > selected.size()) {
            err << "marovane-headless: the collection holds no entry " << entry << " (it holds "
                << selected.size() << ")\n";
            return BadArguments;
        }
        selected[std::size_t(entry - 1)] = true;
    }
    const std::int32_t before = viewer.EntryCount();
    viewer.cmdDelete_Click(selected);
    // Counts marks and not arguments, so an entry named twice counts once: "2 2 4" asks for two
    // removals, and a collection of 5 must end with 3.
    auto asked = std::count(selected.begin(), selected.end(), true);
    return before - viewer.EntryCount() == asked ? RunSucceeded : RunFailed;
}

} // namespace marovane::headless
