/*
 * Converts between UTF-8 bytes and code points. Decoding walks the text one sequence at a time,
 * takes the length from the lead byte and gives up at the first malformed sequence; validation is
 * the same decode with its result dropped. Encoding makes no such checks, so it expects code
 * points that are already valid.
 */
#include "engine/core/Utf8.h"

namespace engine {

bool Utf8Decode(std::string_view text, std::u32string& out) {
    out.clear();
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        char32_t cp = 0, min = 0;
        if (b0 < 0x80) {
            result.push_back(b0);
            ++i;
            continue;
        }
        // The lead byte gives the length, the first payload bits and the smallest code point that
        // needs that length: 0xE2 gives n = 3, cp = 2, min = 0x800. A stray continuation byte such
        // as 0x80 matches no pattern.
        if ((b0 & 0xE0) == 0xC0) n = 2, cp = b0 & 0x1F, min = 0x80;
        else if ((b0 & 0xF0) == 0xE0) n = 3, cp = b0 & 0x0F, min = 0x800;
        else if ((b0 & 0xF8) == 0xF0) n = 4, cp = b0 & 0x07, min = 0x10000;
        else return false;
        // Must precede the loop below, which reads up to text[i + n - 1].
        if (i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
        }
        // `min` catches overlong forms: C0 80 decodes to 0, below 0x80.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        result.push_back(cp);
        i += n;
    }
    out = std::move(result);
    return true;
}

bool IsValidUtf8(std::string_view text) {
    std::u32string tmp;
    return Utf8Decode(text, tmp);
}

std::string Utf8Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

std::string Utf8Encode(std::u32string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char32_t c : text) s += Utf8Encode(c);
    return s;
}

}  // namespace engine
