#pragma once
// Texts in files are Windows-1252, one byte per character; inside the program they are UTF-8.
// Convert only where a text enters or leaves a file.
#include <cstddef>
#include <string>
#include <string_view>

namespace marovane {

// Decodes one UTF-8 character at `i`, advancing `i` past it; an invalid byte decodes as itself.
char32_t NextChar(std::string_view text, std::size_t& i);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become "?".
std::string Utf8ToCp1252(std::string_view text);
// Number of characters of a UTF-8 text (each is one byte in a file).
int CharCount(std::string_view text);
// The first `count` characters / the last `count` characters of a UTF-8 text.
std::string LeftChars(std::string_view text, int count);
std::string RightChars(std::string_view text, int count);

} // namespace marovane
