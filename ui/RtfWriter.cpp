/*
 * Builds the RTF document as one string. The colours of all pieces are gathered first, because the
 * header with the colour table precedes the text and the pieces refer to colours by position. Each
 * piece then becomes a group of its own, with its text escaped character by character.
 */
#include "ui/RtfWriter.h"

#include "fields/system/CodePage.h"

#include <algorithm>
#include <cstdio>

namespace marovane::ui {

namespace {

std::string Format(const char* format, long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// \uN takes a signed 16-bit number; "?" is the fallback for readers without Unicode.
void AppendUnicode(std::string& out, char32_t c) {
    auto unit = [&](long u) { out += Format("\\u%ld?", u > 32767 ? u - 65536 : u); };
    if (c <= 0xFFFF) {
        unit(static_cast<long>(c));
        return;
    }
    // Characters beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits into
    // 0xD83D and 0xDE00.
    c -= 0x10000;
    unit(static_cast<long>(0xD800 + (c >> 10)));
    unit(static_cast<long>(0xDC00 + (c & 0x3FF)));
}

void AppendChar(std::string& out, const std::string& utf8Char, char32_t c) {
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\t') {
        // The blank ends the control word, so a following letter cannot become part of it.
        out += "\\tab ";
    } else if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
    } else if (c < 0x20) {
        // other control characters have no place in the log's text
    } else if (std::string byte = Utf8ToCp1252(utf8Char); byte != "?") {
        // A real "?" was already written by the ASCII branch, so a "?" from the conversion can
        // only mean that there is no such byte.
        out += Format("\\'%02lx", static_cast<unsigned char>(byte[0]));
    } else {
        AppendUnicode(out, c);
    }
}

void AppendText(std::string& out, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        // The loop has no step of its own: NextChar must move i past the character, whose bytes
        // then lie between start and i.
        char32_t c = NextChar(text, i);
        if (c == '\r' && i < text.size() && text[i] == '\n') continue; // CR LF ends with the LF
        if (c == '\r' || c == '\n') {
            out += "\\par\n";
            continue;
        }
        AppendChar(out, text.substr(start, i - start), c);
    }
}

std::vector<Rgb> ColourTable(const std::vector<LogPiece>& pieces) {
    std::vector<Rgb> colours;
    for (const auto& piece : pieces)
        if (std::find(colours.begin(), colours.end(), piece.colour) == colours.end())
            colours.push_back(piece.colour);
    return colours;
}

std::string Header(const std::vector<Rgb>& colours) {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
    out += LogFontFamily;
    // The lone ";" is the empty entry 0, so the first colour gets number 1.
    out += ";}}\n{\\colortbl;";
    for (const auto& c : colours)
        out += Format("\\red%ld", c.red) + Format("\\green%ld", c.green) +
               Format("\\blue%ld;", c.blue);
    out += "}\n\\viewkind4\\pard\\plain\\f0\\fs20\n";
    return out;
}

} // namespace

std::string RtfDocument(const std::vector<LogPiece>& pieces) {
    std::vector<Rgb> colours = ColourTable(pieces);
    std::string out = Header(colours);
    for (const auto& piece : pieces) {
        // The search succeeds for every piece, as the table was built from the same pieces.
        long colourIndex = std::find(colours.begin(), colours.end(), piece.colour) -
                           colours.begin() + 1; // entry 0 is the automatic colour
        // \fs counts half points, so 10 points become \fs20.
        out += "{\\f0" + Format("\\fs%ld", 2L * piece.sizePoints) + Format("\\cf%ld", colourIndex);
        if (piece.bold) out += "\\b";
        if (piece.italic) out += "\\i";
        out += ' ';
        AppendText(out, piece.text);
        // Closing the group ends its bold, italic, size and colour.
        out += "}\n";
    }
    out += "}\n";
    return out;
}

} // namespace marovane::ui
