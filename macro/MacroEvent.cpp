#include "macro/MacroEvent.h"

#include "fields/NumberText.h"
#include "macro/EventText.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace marovane {

namespace {

bool SameKey(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LineOf(const MacroEvent& event) {
    return EventText(EventIdOf(event), true);
}

} // namespace

MissingMacroKey::MissingMacroKey(std::string key)
    : RunError(ErrInvalidArgument), key_(std::move(key)) {}

bool MacroEvent::add(std::string_view key, MacroValue value) {
    // The first value wins: a key that differs just in case, "prefix" after "Prefix", is refused
    // and its value dropped.
    if (has(key)) return false;
    entries_.emplace_back(std::string(key), std::move(value));
    return true;
}

// The pointer leads into the record's own storage; do not keep it across add or remove.
const MacroValue* MacroEvent::find(std::string_view key) const {
    for (const auto& entry : entries_)
        if (SameKey(entry.first, key)) return &entry.second;
    return nullptr;
}

const MacroValue& MacroEvent::value(std::string_view key) const {
    if (const MacroValue* found = find(key)) return *found;
    throw MissingMacroKey(std::string(key));
}

bool MacroEvent::remove(std::string_view key) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [key](const Entry& entry) { return SameKey(entry.first, key); });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

// Text is parsed as a number, and true becomes -1, not 1.
double ToDouble(const MacroValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return ReadNumber(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? -1.0 : 0.0;
            else
                return static_cast<double>(v);
        },
        value);
}

bool ToFlag(const MacroValue& value) {
    return ToDouble(value) != 0;
}

// A stored true is -1 and so counts as unchecked here, while 1 counts as checked.
bool ToCheck(const MacroValue& value) {
    return ToDouble(value) > 0;
}

std::int32_t ToInt32(const MacroValue& value) {
    return RoundToInt32(ToDouble(value));
}

std::int16_t ToInt16(const MacroValue& value) {
    return RoundToInt16(ToDouble(value));
}

std::string ToText(const MacroValue& value) {
    // Text comes back unchanged; numbers are formatted, and a bool is formatted as -1 or 0.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return TrimmedNumberText(ToDouble(value));
}

std::int32_t EventIdOf(const MacroEvent& event) {
    const MacroValue* id = event.find(EventIdKey);
    if (!id) return 0;
    try {
        return ToInt32(*id);
    } catch (const RunError&) {
        // 0 is no catalogue id, so a damaged record shows as unknown instead of breaking the list.
        return 0;
    }
}

void MacroListModel::setSelectedLine(int index) {
    if (index < 0 || index >= count()) index = -1;
    // Setting the same line again sends no notice, so a listener that echoes the selection back
    // does not loop.
    if (index == selected_) return;
    selected_ = index;
    notify(Change::Selection, selected_);
}

void MacroListModel::insertLine(int index, std::string text) {
    lines_.insert(lines_.begin() + index, std::move(text));
    if (selected_ >= index) ++selected_; // the selected command moved down with its line
    notify(Change::Inserted, index);
}

void MacroListModel::removeLine(int index) {
    lines_.erase(lines_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    notify(Change::Removed, index);
}

void MacroListModel::reset(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    selected_ = -1;
    notify(Change::Reset, -1);
}

void MacroListModel::notify(Change change, int line) {
    if (listener_) listener_(change, line);
}

const MacroEventPtr& MacroEventList::at(int position) const {
    assert(position >= 1 && position <= count());
    // Still checks the range where asserts are compiled out: position 0 wraps to a huge index and
    // throws.
    return records_.at(static_cast<std::size_t>(position - 1));
}

void MacroEventList::append(MacroEventPtr event) {
    insertBefore(count() + 1, std::move(event));
}

void MacroEventList::insertBefore(int position, MacroEventPtr event) {
    assert(event && position >= 1 && position <= count() + 1);
    // Made before the move below empties `event`, and before either list changes.
    std::string line = LineOf(*event);
    records_.insert(records_.begin() + (position - 1), std::move(event));
    lines_.insertLine(position - 1, std::move(line));
}

void MacroEventList::remove(int position) {
    assert(position >= 1 && position <= count());
    records_.erase(records_.begin() + (position - 1));
    lines_.removeLine(position - 1);
}

void MacroEventList::replaceAll(std::vector<MacroEventPtr> events) {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    // Every record must be non-null; the lines are complete before the old macro is replaced.
    for (const auto& event : events)
        lines.push_back(LineOf(*event));
    records_ = std::move(events);
    lines_.reset(std::move(lines));
}

void MacroEventList::insertNewEvent(MacroEventPtr event) {
    int selected = lines_.selectedLine();
    if (selected < 0)
        append(std::move(event));
    else
        insertBefore(selected + 1, std::move(event));
    // The next new command is appended at the end unless a line is selected again.
    lines_.clearSelection();
}

} // namespace marovane
