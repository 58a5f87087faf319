#pragma once
// The macro: an ordered list of commands, each a record of named values, and the lines of the
// main window's macro list that show it one line per command.
#include "fields/RunError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace marovane {

// A stored value: text, 16-bit integer, 32-bit integer, Boolean or double.
using MacroValue = std::variant<std::string, std::int16_t, std::int32_t, bool, double>;

inline constexpr std::string_view EventIdKey = "EventId";

// Reading a key that the record does not hold: run-time error 5, with the key kept for the
// report.
class MissingMacroKey : public RunError {
  public:
    explicit MissingMacroKey(std::string key);
    const std::string& key() const { return key_; }

  private:
    std::string key_;
};

// One command: "EventId" plus the parameter keys of its id. Keys are compared without regard
// to case and keep the order in which they were added.
class MacroEvent {
  public:
    using Entry = std::pair<std::string, MacroValue>;

    // False, and nothing changes, when the record already holds the key.
    bool add(std::string_view key, MacroValue value);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value under `key`, or nullptr.
    const MacroValue* find(std::string_view key) const;
    // The value under `key`; throws MissingMacroKey when the record does not hold it.
    const MacroValue& value(std::string_view key) const;
    // False when the record does not hold the key.
    bool remove(std::string_view key);
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

using MacroEventPtr = std::shared_ptr<MacroEvent>;

// Conversions of a stored value, whatever its kind. A text is read as a number (leading
// numeric part, "." separator); a Boolean is -1 or 0 as a number.
double ToDouble(const MacroValue& value);
// Non-zero.
bool ToFlag(const MacroValue& value);
// A check-box state: greater than 0.
bool ToCheck(const MacroValue& value);
// Rounded, halves to even; RunError 6 outside the range.
std::int32_t ToInt32(const MacroValue& value);
std::int16_t ToInt16(const MacroValue& value);
// A text as it is; a number as trimmed invariant number text.
std::string ToText(const MacroValue& value);

// The command id as a 32-bit integer; 0 (an id no command has) when it is missing or out of
// range.
std::int32_t EventIdOf(const MacroEvent& event);

// The lines of the main window's macro list: line k (0-based) shows the long text of record
// k + 1. Only MacroEventList changes the lines, so both stay parallel; the window changes the
// selection and follows every change through the listener. An inserted or removed line moves
// the selection with its line without a Selection notice; removing the selected line clears it.
class MacroListModel {
  public:
    enum class Change { Inserted, Removed, Reset, Selection };
    // `line` is the inserted or removed line, the new selection, or -1 after a reset.
    using Listener = std::function<void(Change change, int line)>;

    int count() const { return static_cast<int>(lines_.size()); }
    const std::string& line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& lines() const { return lines_; }
    // -1 when no line is selected.
    int selectedLine() const { return selected_; }
    // An index outside the lines clears the selection.
    void setSelectedLine(int index);
    void clearSelection() { setSelectedLine(-1); }
    // One listener (the window that shows the list); an empty function detaches it.
    void setListener(Listener listener) { listener_ = std::move(listener); }

  private:
    friend class MacroEventList;
    void insertLine(int index, std::string text);
    void removeLine(int index);
    void reset(std::vector<std::string> lines);
    void notify(Change change, int line);

    std::vector<std::string> lines_;
    int selected_ = -1;
    Listener listener_;
};

// The macro: records at positions 1 to count(), each with its line in lines().
class MacroEventList {
  public:
    int count() const { return static_cast<int>(records_.size()); }
    // The record at 1-based `position`.
    const MacroEventPtr& at(int position) const;
    void append(MacroEventPtr event);
    // The record takes `position` (1 to count() + 1); the records from there move down.
    void insertBefore(int position, MacroEventPtr event);
    void remove(int position);
    // A loaded macro replaces the whole list; no line is selected afterwards.
    void replaceAll(std::vector<MacroEventPtr> events);
    // A new command goes before the selected line, or to the end when none is selected; the
    // selection is cleared afterwards.
    void insertNewEvent(MacroEventPtr event);

    MacroListModel& lines() { return lines_; }
    const MacroListModel& lines() const { return lines_; }

  private:
    std::vector<MacroEventPtr> records_;
    MacroListModel lines_;
};

} // namespace marovane
