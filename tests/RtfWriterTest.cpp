/*
 * Compares the RTF text made from a list of log pieces, both as a whole document and for single
 * pieces whose characters need escaping. Each piece becomes a group of its own that names its
 * font, size and colour.
 */
#include "ui/RtfWriter.h"

#include <gtest/gtest.h>

namespace marovane::ui {
namespace {

LogPiece Piece(std::string text, bool bold, Rgb colour, int size, bool italic) {
    return LogPiece{std::move(text), bold, colour, size, italic};
}

// Colours enter the table once, in order of first use, and count from 1 because the empty first
// entry is the default; both red pieces share \cf3. RTF sizes are half points, so 10 becomes
// \fs20.
TEST(RtfDocument, WritesEachPieceWithItsColourWeightSizeAndSlant) {
    const Rgb black{0, 0, 0}, green{0, 200, 0}, red{200, 0, 0};
    std::vector<LogPiece> pieces = {
        Piece("Titel... ", true, black, 10, false),
        Piece("fertig\r\n", false, green, 10, false),
        Piece("!!! FEHLER !!!\r\n", false, red, 10, false),
        Piece("    Detail\r\n", false, red, 8, true),
    };
    EXPECT_EQ(
        RtfDocument(pieces),
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green200\\blue0;\\red200\\green0\\blue0;}\n"
        "\\viewkind4\\pard\\plain\\f0\\fs20\n"
        "{\\f0\\fs20\\cf1\\b Titel... }\n"
        "{\\f0\\fs20\\cf2 fertig\\par\n}\n"
        "{\\f0\\fs20\\cf3 !!! FEHLER !!!\\par\n}\n"
        "{\\f0\\fs16\\cf3\\i     Detail\\par\n}\n"
        "}\n");
}

TEST(RtfDocument, EscapesCharactersThatRtfReservesOrCannotHoldAsAscii) {
    struct Case {
        const char* text;
        const char* body;
    };
    // Characters found in Windows-1252 become a hex byte, others signed 16-bit UTF-16 units with
    // "?" as fallback. U+1F600 is the pair D83D DE00, so 55357 - 65536 gives -10179. A byte that
    // is not valid UTF-8 is kept as that byte.
    const Case cases[] = {
        {"C:\\Messung\\{a}", "C:\\\\Messung\\\\\\{a\\}"},
        {"Größe ²", "Gr\\'f6\\'dfe \\'b2"},
        {"€ und –", "\\'80 und \\'96"},
        {"Ω", "\\u937?"},
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        {"a\tb", "a\\tab b"},
        {"eins\ndrei\rvier", "eins\\par\ndrei\\par\nvier"},
        {"\xFF kaputt", "\\'ff kaputt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string rtf = RtfDocument({Piece(c.text, false, {}, 10, false)});
        std::string prefix = "{\\f0\\fs20\\cf1 ";
        auto start = rtf.find(prefix);
        ASSERT_NE(start, std::string::npos);
        start += prefix.size();
        // Searching from the end finds the brace that closes the group, even when the body itself
        // ends in an escaped one.
        EXPECT_EQ(rtf.substr(start, rtf.rfind("}\n}\n") - start), c.body);
    }
}

TEST(RtfDocument, EmptyLogIsAValidEmptyDocument) {
    EXPECT_EQ(RtfDocument({}), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                               "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                               "{\\colortbl;}\n"
                               "\\viewkind4\\pard\\plain\\f0\\fs20\n"
                               "}\n");
}

} // namespace
} // namespace marovane::ui
