#pragma once
// Texts of the save format: a flag byte (1: 16-bit characters, 0: 8-bit), a
// 32-bit count of characters (UTF-16 code units), then the characters. Strings
// are UTF-8 in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SaveText {
public:
    // Appends the text in the 16-bit form. False when it has more code units
    // than the count can hold. Bytes that are not UTF-8 become U+FFFD and set
    // `replaced`.
    static bool AppendWide(std::string& out, std::string_view utf8, bool* replaced = nullptr);
    // The 16-bit form of a text as a byte string (flag, count, characters).
    static std::string EncodeWide(std::string_view utf8);

    // UTF-16 code units (little-endian bytes) to UTF-8; a lone surrogate becomes U+FFFD.
    static std::string FromWide(const uint8_t* units, std::size_t count);
    // 8-bit characters (code points below 256) to UTF-8.
    static std::string FromNarrow(const uint8_t* chars, std::size_t count);
};
