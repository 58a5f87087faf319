/*
 * Resets the numeric category process-wide and leaves the other locale categories alone.
 */
#include "ui/qt/NumericLocale.h"

#include <clocale>

namespace marovane::ui {

void RestoreClassicNumbers() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace marovane::ui
