/*
 * Converts between UTF-8 and the stream's text. AppendWide writes a marker byte, a count and
 * two-byte units, low byte first; FromWide turns such units back into UTF-8, and FromNarrow does
 * the same for one-byte characters. Each handles the leading ASCII in a plain loop and goes
 * character by character from the first other one on. Malformed UTF-8 and lone surrogates become
 * U+FFFD and the conversion carries on.
 */
#include "save/SaveText.h"

#include <limits>

namespace {
void PutUnit(std::string& out, uint32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>((u >> 8) & 0xFF));
}
void PutUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
// Decodes one UTF-8 sequence at s[i]; returns U+FFFD (and advances one byte) on a bad one.
uint32_t NextCodePoint(std::string_view s, std::size_t& i, bool& bad) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    // `min` is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    uint32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        bad = true;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        bad = true;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            bad = true;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // Only one byte is passed over, so the rest is tried again: the encoded surrogate ED A0 80
        // gives three U+FFFD.
        ++i;
        bad = true;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(len);
    return cp;
}
}  // namespace

bool SaveText::AppendWide(std::string& out, std::string_view utf8, bool* replaced) {
    out.push_back('\x01');
    // Kept as an index because `out` may move as it grows; the count is filled in once the units
    // are known.
    const std::size_t countAt = out.size();
    out.append(4, '\0');
    uint64_t units = 0;
    bool bad = false;
    // Most texts are plain ASCII: each byte and a zero.
    std::size_t i = 0;
    while (i < utf8.size() && static_cast<uint8_t>(utf8[i]) < 0x80) ++i;
    if (i > 0) {
        const std::size_t at = out.size();
        // resize fills with zeros, so the high byte of each unit is already in place and the loop
        // stores only the low one.
        out.resize(at + 2 * i);
        // Through plain pointers, which the compiler widens: the string's own
        // accessors would be reloaded after every byte stored.
        char* const d = out.data() + at;
        const char* const from = utf8.data();
        for (std::size_t k = 0; k < i; ++k) d[2 * k] = from[k];
        units = i;
    }
    while (i < utf8.size()) {
        const uint32_t cp = NextCodePoint(utf8, i, bad);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00 and counts as two units.
            const uint32_t v = cp - 0x10000;
            PutUnit(out, 0xD800 | (v >> 10));
            PutUnit(out, 0xDC00 | (v & 0x3FF));
            units += 2;
        } else {
            PutUnit(out, cp);
            units += 1;
        }
    }
    if (replaced) *replaced = bad;
    // The count must fit a signed 32-bit number. On false, `out` keeps the appended text with its
    // count still zero.
    if (units > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    const auto n = static_cast<uint32_t>(units);
    for (int k = 0; k < 4; ++k) out[countAt + static_cast<std::size_t>(k)] = static_cast<char>((n >> (8 * k)) & 0xFF);
    return true;
}

std::string SaveText::EncodeWide(std::string_view utf8) {
    std::string s;
    AppendWide(s, utf8);
    return s;
}

std::string SaveText::FromWide(const uint8_t* p, std::size_t count) {
    // Most texts are plain ASCII: one byte each, copied straight.
    std::size_t ascii = 0;
    while (ascii < count && p[2 * ascii] < 0x80 && p[2 * ascii + 1] == 0) ++ascii;
    std::string out(ascii, '\0');
    for (std::size_t i = 0; i < ascii; ++i) out[i] = static_cast<char>(p[2 * i]);
    if (ascii == count) return out;
    // A unit gives at most three bytes of UTF-8, and a surrogate pair gives four for its two
    // units.
    out.reserve(count + (count - ascii) * 2);
    for (std::size_t i = ascii; i < count; ++i) {
        uint32_t u = static_cast<uint32_t>(p[2 * i]) | (static_cast<uint32_t>(p[2 * i + 1]) << 8);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
            const uint32_t lo = static_cast<uint32_t>(p[2 * i + 2]) | (static_cast<uint32_t>(p[2 * i + 3]) << 8);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600. The extra step of
                // `i` passes the low half.
                PutUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                ++i;
                continue;
            }
        }
        // A half without its partner is replaced alone; the unit after it is decoded on its own.
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        PutUtf8(out, u);
    }
    return out;
}

std::string SaveText::FromNarrow(const uint8_t* p, std::size_t count) {
    std::size_t ascii = 0;
    while (ascii < count && p[ascii] < 0x80) ++ascii;
    std::string out(reinterpret_cast<const char*>(p), ascii);
    if (ascii == count) return out;
    out.reserve(count * 2);
    // Each byte's value is its code point: E9 is U+00E9 and becomes C3 A9, so two bytes per
    // character are enough.
    for (std::size_t i = ascii; i < count; ++i) PutUtf8(out, p[i]);
    return out;
}
