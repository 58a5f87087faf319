#pragma once
// Keystroke filters of the parameter dialogs' text boxes. Each gets the code of a typed character
// and the box as it stands, and returns the character to insert: the same, a replacement, or 0
// to discard it. They see typed characters only; pasted text and text set by code pass unseen.
#include "fields/system/Paths.h"

#include <string_view>

namespace marovane {

// A text box at the moment of a keystroke. Positions count UTF-16 units, as the widgets do.
struct TextBoxState {
    std::u16string_view text;
    int selStart = 0;  // characters before the insertion point (start of the selection)
    int selLength = 0; // length of the selection that the character would replace
};

using KeyFilter = char32_t (*)(char32_t key, const TextBoxState& box);

// Whole numbers without sign: digits only.
char32_t FilterDigitKey(char32_t key, const TextBoxState& box);
// Decimals without sign: digits and one point ("," becomes ".").
char32_t FilterUnsignedDecimalKey(char32_t key, const TextBoxState& box);
// Decimals with a leading "-": digits, one point ("," becomes "."), "-" at the start only.
char32_t FilterSignedDecimalKey(char32_t key, const TextBoxState& box);
// The factors and offsets of the coordinate transformation.
char32_t FilterTrafoNumberKey(char32_t key, const TextBoxState& box);

// The prefix may name a subfolder: no character that a file name cannot hold, no ".", and folder
// separators neither first nor next to another. Either slash is typed as `separator`.
char32_t FilterPrefixKey(char32_t key, const TextBoxState& box, char separator);
inline char32_t FilterPrefixKey(char32_t key, const TextBoxState& box) {
    return FilterPrefixKey(key, box, PathSeparator);
}
// The postfix stays inside the file name: no folder separator (and no "\" anywhere), no ".".
char32_t FilterPostfixKey(char32_t key, const TextBoxState& box, char separator);
inline char32_t FilterPostfixKey(char32_t key, const TextBoxState& box) {
    return FilterPostfixKey(key, box, PathSeparator);
}

} // namespace marovane
