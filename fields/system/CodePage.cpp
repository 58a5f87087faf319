/*
 * Converts texts between Windows-1252 and UTF-8 and counts or cuts UTF-8 by characters. Whatever
 * reads UTF-8 here steps through NextChar, so converting, counting and cutting agree on where a
 * character ends.
 */
#include "fields/system/CodePage.h"

#include <cstdint>

namespace marovane {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 has no character.
constexpr char32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough, since the code points passed in come from Windows-1252 and lie below
// 0x10000. As an example, 0xE4 becomes 0xC3 0xA4.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// `i` must be less than s.size(). A broken or cut-off sequence advances by a single byte, so
// decoding resumes right behind it and loops over a text come to an end.
char32_t NextChar(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return b;
    }
    // Keeps the 5, 4 or 3 payload bits of the lead byte. For E2 82 AC the value grows from 0x2 to
    // 0x82 to 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cont = byte(i + k);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    i += extra + 1;
    return c;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // A byte without a character keeps its value: 0x81 becomes U+0081, which Utf8ToCp1252
        // turns back into 0x81.
        if (b >= 0x80 && b < 0xA0) c = HighControls[b - 0x80] ? HighControls[b - 0x80] : b;
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = NextChar(text, i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (HighControls[k] == c || (HighControls[k] == 0 && c == char32_t(0x80 + k)))
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

int CharCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        NextChar(text, i);
        ++count;
    }
    return count;
}

std::string LeftChars(std::string_view text, int count) {
    std::size_t i = 0;
    // A count of 0 or less gives an empty text.
    for (int k = 0; k < count && i < text.size(); ++k)
        NextChar(text, i);
    return std::string(text.substr(0, i));
}

std::string RightChars(std::string_view text, int count) {
    int total = CharCount(text);
    if (count >= total) return std::string(text);
    // Characters differ in length, so the cut is found from the front: the last 2 of 5 characters
    // start after skipping 3.
    std::size_t i = 0;
    for (int k = 0; k < total - count; ++k)
        NextChar(text, i);
    return std::string(text.substr(i));
}

} // namespace marovane
