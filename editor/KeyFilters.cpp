/*
 * Decides, one typed character at a time, what a parameter text box takes in. The number filters
 * let control codes through first and then admit digits and, depending on the filter, a point or
 * sign where the box's text and selection allow it. The prefix and postfix filters work the other
 * way round: they discard certain characters and let the others pass. No state is kept, so a
 * verdict depends on the arguments alone.
 */
#include "editor/KeyFilters.h"

namespace marovane {

namespace {

constexpr char32_t Discard = 0;

bool IsDigit(char32_t key) {
    return key >= U'0' && key <= U'9';
}

bool Holds(std::u16string_view text, char16_t c) {
    return text.find(c) != text.npos;
}

bool BeginsWithMinus(std::u16string_view text) {
    return !text.empty() && text.front() == u'-';
}

// Character n of the text, counted from 1; 0 outside the text.
char16_t CharAt(std::u16string_view text, int n) {
    return n >= 1 && n <= static_cast<int>(text.size()) ? text[n - 1] : 0;
}

// Characters that no file name can hold, and the point of an extension or a parent folder.
bool IsForbiddenInName(char32_t key) {
    return std::u32string_view(U"\"?:<>|*.").find(key) != std::u32string_view::npos;
}

bool IsSlash(char32_t key) {
    return key == U'/' || key == U'\\';
}

} // namespace

char32_t FilterDigitKey(char32_t key, const TextBoxState&) {
    // Codes up to 27 include Backspace (8), Enter (13) and Esc (27), which are not text to be
    // filtered.
    if (key <= 27) return key;
    return IsDigit(key) ? key : Discard;
}

char32_t FilterUnsignedDecimalKey(char32_t key, const TextBoxState& box) {
    if (key <= 27) return key;
    if (key == U',') key = U'.';
    // A point in the selection counts too, although typing would replace it.
    if (key == U'.') return Holds(box.text, u'.') ? Discard : key;
    return IsDigit(key) ? key : Discard;
}

char32_t FilterSignedDecimalKey(char32_t key, const TextBoxState& box) {
    if (key <= 27) return key;
    if (key == U'-') {
        if (box.selStart != 0) return Discard;
        // With "-5" and the caret at the start, a second "-" is discarded. A selection that starts
        // there covers the old sign, so the new one replaces it.
        return BeginsWithMinus(box.text) && box.selLength == 0 ? Discard : key;
    }
    if (key == U',') key = U'.';
    if (key == U'.') {
        // A point typed here would land before the sign, as in ".-5".
        if (box.selStart == 0 && BeginsWithMinus(box.text)) return Discard;
        return Holds(box.text, u'.') ? Discard : key;
    }
    return IsDigit(key) ? key : Discard;
}

char32_t FilterTrafoNumberKey(char32_t key, const TextBoxState& box) {
    if (key < 27) return key;
    if (IsDigit(key)) return key;
    if (key == U'-') return box.selStart == 0 ? key : Discard;
    if (key == U'.' || key == U',') return Holds(box.text, u'.') ? Discard : U'.';
    return Discard;
}

char32_t FilterPrefixKey(char32_t key, const TextBoxState& box, char separator) {
    if (IsForbiddenInName(key)) return Discard;
    if (!IsSlash(key)) return key;
    const char16_t sep = static_cast<unsigned char>(separator);
    const int s = box.selStart;
    // Character s is the left neighbour of the insertion and end + 1 the right one. In "a/b" with
    // s = 1 and nothing selected, character 2 is "/" and a typed "/" is discarded; with that "/"
    // selected, character 3 is "b" and it passes.
    const int end = s + box.selLength;
    if (s == 0) return Discard;                     // no separator first
    if (CharAt(box.text, s) == sep) return Discard; // none directly after another
    if (end < static_cast<int>(box.text.size()) && CharAt(box.text, end + 1) == sep)
        return Discard; // none directly before another
    return static_cast<char32_t>(sep);
}

char32_t FilterPostfixKey(char32_t key, const TextBoxState&, char separator) {
    if (IsForbiddenInName(key)) return Discard;
    if (key == U'\\' || key == static_cast<unsigned char>(separator)) return Discard;
    return key;
}

} // namespace marovane
