/*
 * Checks the filters that decide whether a key typed into a text box goes in unchanged, goes in as
 * another character or is discarded, which a result of 0 stands for. Single decisions are KeyCase
 * rows, grouped by filter and run through one parameterised test. Box chains decisions instead:
 * each accepted character changes the text and caret that the next key is judged against.
 */
#include "editor/KeyFilters.h"

#include <gtest/gtest.h>

#include <string>

namespace marovane {
namespace {

// A text box as the user meets it: each typed character goes through the filter and, unless
// discarded, replaces the selection.
struct Box {
    std::u16string text;
    int selStart = 0;
    int selLength = 0;

    void type(KeyFilter filter, char32_t key) {
        const char32_t result = filter(key, {text, selStart, selLength});
        if (result == 0) return;
        // With nothing selected this inserts at the caret, otherwise the character takes the place
        // of the selection. The cast keeps one UTF-16 unit, so keys must lie below U+10000. A
        // control key that passes would land in the text, so sequences should hold printable keys.
        text.replace(selStart, selLength, 1, static_cast<char16_t>(result));
        selStart += 1;
        selLength = 0;
    }
    void type(KeyFilter filter, std::u32string_view keys) {
        for (char32_t key : keys)
            type(filter, key);
    }
};

// The tables call filters with a key and a box state only, so these wrappers fix the separator,
// and both conventions are tested on any platform.
char32_t WindowsPrefix(char32_t key, const TextBoxState& box) {
    return FilterPrefixKey(key, box, '\\');
}
char32_t LinuxPrefix(char32_t key, const TextBoxState& box) {
    return FilterPrefixKey(key, box, '/');
}
char32_t WindowsPostfix(char32_t key, const TextBoxState& box) {
    return FilterPostfixKey(key, box, '\\');
}
char32_t LinuxPostfix(char32_t key, const TextBoxState& box) {
    return FilterPostfixKey(key, box, '/');
}

// text is a bare pointer kept until the test runs, so rows need strings that live that long, such
// as literals.
struct KeyCase {
    const char* filterName;
    KeyFilter filter;
    char32_t key;
    const char16_t* text;
    int selStart;
    int selLength;
    char32_t expected; // 0: discarded
};

// GoogleTest finds this through the namespace of KeyCase and uses it to describe a row. The key is
// printed as a number because control keys have no visible form, and the text as its length.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.filterName << " key " << static_cast<unsigned>(c.key) << " at " << c.selStart << "+"
        << c.selLength << " of text length " << std::u16string_view(c.text).size();
}

class KeyFilterCases : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterCases, PassReplaceOrDiscard) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(c.filter(c.key, {c.text, c.selStart, c.selLength}), c.expected);
}

// #filter turns the function name into filterName, so the printed name cannot drift from the
// filter that is called.
#define CASE(filter, key, text, s, l, expected)                                                    \
    KeyCase {                                                                                      \
#filter, filter, key, text, s, l, expected                                                 \
    }

// Signs, points, commas and blanks are discarded along with letters. The rows for 27 and 28 pin
// the limit for control codes: Esc still passes, the next code does not.
INSTANTIATE_TEST_SUITE_P(Digit, KeyFilterCases,
                         testing::Values(CASE(FilterDigitKey, U'7', u"12", 2, 0, U'7'),
                                         CASE(FilterDigitKey, U'a', u"", 0, 0, 0),
                                         CASE(FilterDigitKey, U'-', u"", 0, 0, 0),
                                         CASE(FilterDigitKey, U'.', u"1", 1, 0, 0),
                                         CASE(FilterDigitKey, U',', u"1", 1, 0, 0),
                                         CASE(FilterDigitKey, U' ', u"", 0, 0, 0),
                                         CASE(FilterDigitKey, 8, u"12", 2, 0, 8), // Backspace
                                         CASE(FilterDigitKey, 22, u"", 0, 0, 22), // Ctrl+V
                                         CASE(FilterDigitKey, 27, u"", 0, 0, 27), // Esc
                                         CASE(FilterDigitKey, 28, u"", 0, 0, 0)));

// A comma goes in as a point: "15" with the caret after the 1 becomes "1.5". A text that already
// holds a point takes no second one, wherever the caret stands.
INSTANTIATE_TEST_SUITE_P(UnsignedDecimal, KeyFilterCases,
                         testing::Values(CASE(FilterUnsignedDecimalKey, U'5', u"", 0, 0, U'5'),
                                         CASE(FilterUnsignedDecimalKey, U'.', u"15", 2, 0, U'.'),
                                         CASE(FilterUnsignedDecimalKey, U',', u"15", 1, 0, U'.'),
                                         CASE(FilterUnsignedDecimalKey, U'.', u"1.5", 3, 0, 0),
                                         CASE(FilterUnsignedDecimalKey, U',', u"1.5", 0, 0, 0),
                                         // the point would be replaced, yet it still counts
                                         CASE(FilterUnsignedDecimalKey, U'.', u"1.5", 0, 3, 0),
                                         CASE(FilterUnsignedDecimalKey, U'-', u"", 0, 0, 0),
                                         CASE(FilterUnsignedDecimalKey, U'e', u"1", 1, 0, 0),
                                         CASE(FilterUnsignedDecimalKey, 27, u"", 0, 0, 27)));

// The minus passes only at position 0, and in front of an existing minus only if the selection
// covers that one: in "-3" a selection of 1 or 2 characters lets it through, a bare caret does
// not. The point ignores the selection: at position 0 of "-3" it is discarded even with everything
// selected.
INSTANTIATE_TEST_SUITE_P(SignedDecimal, KeyFilterCases,
                         testing::Values(CASE(FilterSignedDecimalKey, U'-', u"3", 0, 0, U'-'),
                                         CASE(FilterSignedDecimalKey, U'-', u"3", 1, 0, 0),
                                         CASE(FilterSignedDecimalKey, U'-', u"-3", 0, 0, 0),
                                         CASE(FilterSignedDecimalKey, U'-', u"-3", 0, 2, U'-'),
                                         CASE(FilterSignedDecimalKey, U'-', u"-3", 0, 1, U'-'),
                                         CASE(FilterSignedDecimalKey, U'5', u"-3", 0, 0, U'5'),
                                         CASE(FilterSignedDecimalKey, U'.', u"-3", 0, 2, 0),
                                         CASE(FilterSignedDecimalKey, U'.', u"-3", 2, 0, U'.'),
                                         CASE(FilterSignedDecimalKey, U',', u"-3", 2, 0, U'.'),
                                         CASE(FilterSignedDecimalKey, U',', u"-3", 0, 0, 0),
                                         CASE(FilterSignedDecimalKey, U'.', u"2.5", 0, 3, 0),
                                         CASE(FilterSignedDecimalKey, U'.', u"", 0, 0, U'.'),
                                         CASE(FilterSignedDecimalKey, U'+', u"", 0, 0, 0),
                                         CASE(FilterSignedDecimalKey, U'E', u"1", 1, 0, 0),
                                         CASE(FilterSignedDecimalKey, 3, u"1", 1, 0, 3)));

// Looser than the signed filter at position 0: a minus passes in front of "-2", and a point passes
// when "-2" is fully selected. Control codes end one lower, so 26 passes and Esc is discarded.
INSTANTIATE_TEST_SUITE_P(TrafoNumber, KeyFilterCases,
                         testing::Values(CASE(FilterTrafoNumberKey, U'2', u"", 0, 0, U'2'),
                                         CASE(FilterTrafoNumberKey, U'-', u"-2", 0, 0, U'-'),
                                         CASE(FilterTrafoNumberKey, U'-', u"2", 1, 0, 0),
                                         CASE(FilterTrafoNumberKey, U'.', u"-2", 0, 2, U'.'),
                                         CASE(FilterTrafoNumberKey, U'.', u"1.5", 0, 3, 0),
                                         CASE(FilterTrafoNumberKey, U',', u"15", 1, 0, U'.'),
                                         CASE(FilterTrafoNumberKey, U',', u"1.5", 3, 0, 0),
                                         CASE(FilterTrafoNumberKey, U'e', u"1", 1, 0, 0),
                                         CASE(FilterTrafoNumberKey, 26, u"1", 1, 0, 26), // Ctrl+Z
                                         CASE(FilterTrafoNumberKey, 27, u"1", 1, 0, 0)));

// Either slash comes out as the separator given. It is discarded at position 0 and beside another
// separator, judged by the characters just before and just behind the selection: in "a\b" with the
// separator selected it passes, but in "ab\" with the b selected the separator behind it blocks
// the key.
INSTANTIATE_TEST_SUITE_P(
    Prefix, KeyFilterCases,
    testing::Values(
        CASE(WindowsPrefix, U'/', u"a", 1, 0, U'\\'), CASE(WindowsPrefix, U'\\', u"a", 1, 0, U'\\'),
        CASE(WindowsPrefix, U'\\', u"", 0, 0, 0), CASE(WindowsPrefix, U'/', u"ab", 0, 0, 0),
        CASE(WindowsPrefix, U'\\', u"abc", 0, 3, 0), // all selected on focus
        CASE(WindowsPrefix, U'\\', u"a\\", 2, 0, 0), CASE(WindowsPrefix, U'\\', u"a\\b", 1, 0, 0),
        CASE(WindowsPrefix, U'\\', u"ab", 1, 0, U'\\'),
        CASE(WindowsPrefix, U'\\', u"a\\b", 1, 1, U'\\'), // replaces the separator
        CASE(WindowsPrefix, U'\\', u"ab\\", 1, 1, 0), CASE(LinuxPrefix, U'\\', u"a", 1, 0, U'/'),
        CASE(LinuxPrefix, U'/', u"a", 1, 0, U'/'), CASE(LinuxPrefix, U'\\', u"", 0, 0, 0),
        CASE(LinuxPrefix, U'/', u"a/", 2, 0, 0), CASE(LinuxPrefix, U'\\', u"a/b", 1, 0, 0),
        CASE(LinuxPrefix, U'.', u"a", 1, 0, 0), CASE(LinuxPrefix, U'"', u"a", 1, 0, 0),
        CASE(LinuxPrefix, U'?', u"a", 1, 0, 0), CASE(LinuxPrefix, U':', u"a", 1, 0, 0),
        CASE(LinuxPrefix, U'<', u"a", 1, 0, 0), CASE(LinuxPrefix, U'>', u"a", 1, 0, 0),
        CASE(LinuxPrefix, U'|', u"a", 1, 0, 0), CASE(LinuxPrefix, U'*', u"a", 1, 0, 0),
        CASE(LinuxPrefix, U'ä', u"a", 1, 0, U'ä'), CASE(LinuxPrefix, U' ', u"VF", 2, 0, U' '),
        CASE(LinuxPrefix, 8, u"a", 1, 0, 8)));

// Unlike in the prefix filter, no slash is converted: with '\' as separator only the backslash is
// discarded, with '/' both are.
INSTANTIATE_TEST_SUITE_P(Postfix, KeyFilterCases,
                         testing::Values(CASE(WindowsPostfix, U'/', u"a", 1, 0, U'/'),
                                         CASE(WindowsPostfix, U'\\', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'/', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'\\', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'.', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'"', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'*', u"a", 1, 0, 0),
                                         CASE(LinuxPostfix, U'_', u"a", 1, 0, U'_'),
                                         CASE(LinuxPostfix, 13, u"a", 1, 0, 13)));

#undef CASE

TEST(KeyFilters, TypedSequencesGiveTheseTexts) {
    struct Case {
        KeyFilter filter;
        std::u32string_view keys;
        std::u16string_view text;
    };
    // In the third row the first two slashes meet an empty box and vanish, the next becomes '/'
    // and the two after it are dropped beside it, which leaves a/b. In "--1,5,2-" the second minus
    // is no longer at position 0, the first comma becomes the point, and the second comma and the
    // last minus are discarded: -1.52.
    const Case cases[] = {
        {LinuxPrefix, U"a\\b\\", u"a/b/"},
        {LinuxPrefix, U"a/b/", u"a/b/"},
        {LinuxPrefix, U"\\/a\\\\/b", u"a/b"},
        {LinuxPrefix, U"../up", u"up"},
        {WindowsPrefix, U"a/b\\", u"a\\b\\"},
        {LinuxPostfix, U"_v1.2/x\\", u"_v12x"},
        {WindowsPostfix, U"_a/b\\c", u"_a/bc"},
        {FilterSignedDecimalKey, U"--1,5,2-", u"-1.52"},
        {FilterUnsignedDecimalKey, U"-.5.5", u".55"},
        {FilterDigitKey, U"3.0e", u"30"},
        {FilterTrafoNumberKey, U"-,5,", u"-.5"},
    };
    for (const auto& c : cases) {
        Box box;
        box.type(c.filter, c.keys);
        // Narrowing the keys to char for the message works because all of them are ASCII.
        EXPECT_EQ(box.text, c.text) << std::string(c.keys.begin(), c.keys.end());
    }
}

TEST(KeyFilters, DefaultSeparatorIsTheNativeOne) {
    // Goes through unsigned char so that a char value cannot be sign-extended on its way to
    // char32_t.
    const char32_t native = static_cast<unsigned char>(PathSeparator);
    EXPECT_EQ(FilterPrefixKey(U'\\', {u"a", 1, 0}), native);
    EXPECT_EQ(FilterPrefixKey(U'/', {u"a", 1, 0}), native);
    EXPECT_EQ(FilterPostfixKey(native, {u"a", 1, 0}), 0u);
}

} // namespace
} // namespace marovane
