/*
 * Builds a macro in the program directly, bypassing the editor, and reads it back as ids or key
 * lists, so that editor tests can start from known records and compare their order.
 */
#include "EditorFixture.h"

#include "fields/Program.h"

#include <memory>

namespace marovane::test {

void EditorFixture::seed(std::initializer_list<std::int32_t> ids) {
    for (std::int32_t id : ids)
        seed(id, {});
}

MacroEventPtr EditorFixture::seed(std::int32_t id,
                                  const std::vector<std::pair<std::string, MacroValue>>& values) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, id);
    for (const auto& [key, value] : values)
        event->add(key, value);
    program.macro.append(event);
    return event;
}

std::vector<std::int32_t> EditorFixture::ids() const {
    std::vector<std::int32_t> result;
    // Macro positions are 1-based, so the loop runs up to and including count(); an empty macro
    // gives an empty list.
    for (int p = 1; p <= program.macro.count(); ++p)
        result.push_back(EventIdOf(*program.macro.at(p)));
    return result;
}

std::vector<std::string> KeysOf(const MacroEvent& event) {
    std::vector<std::string> keys;
    for (const auto& entry : event.entries())
        keys.push_back(entry.first);
    return keys;
}

} // namespace marovane::test
