#pragma once
// Constructing the Qt application sets the C library's locale from the environment, numbers
// included: a German system would then read ".5" as 0 and print 0.5 as "0,5" in every C
// library call.

namespace marovane::ui {

// Puts the numeric category back to "C" after the application object exists. The outputs that
// want the user's decimal separator derive it from the environment themselves.
void RestoreClassicNumbers();

} // namespace marovane::ui
