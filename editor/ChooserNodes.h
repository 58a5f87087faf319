#pragma once
// The tree of the command chooser: six top menus, six submenus and the 41 commands, in the
// order in which they are shown (the tree is not sorted). A node without children is a command.
#include <cstdint>
#include <span>
#include <string>

namespace marovane {

struct ChooserNode {
    std::int32_t id;
    std::int32_t parent; // 0 for a top menu
};

std::span<const ChooserNode> ChooserNodes();

// "K" followed by the five-digit command id.
std::string ChooserKey(std::int32_t id);

} // namespace marovane
