/*
 * Turns a 0-based list entry into its odd window size as text: entry 2 gives "5".
 */
#include "editor/WindowSizes.h"

#include "fields/NumberText.h"

namespace marovane {

std::string WindowSizeText(int entry) {
    return TrimmedNumberText(2.0 * entry + 1);
}

} // namespace marovane
