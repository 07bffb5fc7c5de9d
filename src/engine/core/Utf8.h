#pragma once
// Strict UTF-8: text from outside (typing, pasting, the phone's keyboard) is
// decoded to code points before it is edited, so a cut never splits a character.
#include <string>
#include <string_view>

namespace engine {

// False for bytes that are not well-formed UTF-8 (truncated or overlong
// sequences, surrogates, values beyond U+10FFFF); `out` is then left empty.
bool Utf8Decode(std::string_view text, std::u32string& out);
bool IsValidUtf8(std::string_view text);
std::string Utf8Encode(std::u32string_view text);
std::string Utf8Encode(char32_t c);

}  // namespace engine
