#pragma once
// Entry codes of the save-file byte format. Every entry starts with one of
// these bytes; a named entry is followed by its name as a text.
#include <cstdint>

namespace SaveEntry {
constexpr uint8_t Invalid = 0;
constexpr uint8_t NamedStartOfReferenceNode = 1;
constexpr uint8_t UnnamedStartOfReferenceNode = 2;
constexpr uint8_t NamedStartOfStructNode = 3;
constexpr uint8_t UnnamedStartOfStructNode = 4;
constexpr uint8_t EndOfNode = 5;
constexpr uint8_t StartOfArray = 6;
constexpr uint8_t EndOfArray = 7;
constexpr uint8_t PrimitiveArray = 8;
constexpr uint8_t NamedInternalReference = 9;
constexpr uint8_t UnnamedInternalReference = 10;
constexpr uint8_t NamedExternalReferenceByIndex = 11;
constexpr uint8_t UnnamedExternalReferenceByIndex = 12;
constexpr uint8_t NamedExternalReferenceByGuid = 13;
constexpr uint8_t UnnamedExternalReferenceByGuid = 14;
constexpr uint8_t NamedSByte = 15;
constexpr uint8_t UnnamedSByte = 16;
constexpr uint8_t NamedByte = 17;
constexpr uint8_t UnnamedByte = 18;
constexpr uint8_t NamedShort = 19;
constexpr uint8_t UnnamedShort = 20;
constexpr uint8_t NamedUShort = 21;
constexpr uint8_t UnnamedUShort = 22;
constexpr uint8_t NamedInt = 23;
constexpr uint8_t UnnamedInt = 24;
constexpr uint8_t NamedUInt = 25;
constexpr uint8_t UnnamedUInt = 26;
constexpr uint8_t NamedLong = 27;
constexpr uint8_t UnnamedLong = 28;
constexpr uint8_t NamedULong = 29;
constexpr uint8_t UnnamedULong = 30;
constexpr uint8_t NamedFloat = 31;
constexpr uint8_t UnnamedFloat = 32;
constexpr uint8_t NamedDouble = 33;
constexpr uint8_t UnnamedDouble = 34;
constexpr uint8_t NamedDecimal = 35;
constexpr uint8_t UnnamedDecimal = 36;
constexpr uint8_t NamedChar = 37;
constexpr uint8_t UnnamedChar = 38;
constexpr uint8_t NamedString = 39;
constexpr uint8_t UnnamedString = 40;
constexpr uint8_t NamedGuid = 41;
constexpr uint8_t UnnamedGuid = 42;
constexpr uint8_t NamedBoolean = 43;
constexpr uint8_t UnnamedBoolean = 44;
constexpr uint8_t NamedNull = 45;
constexpr uint8_t UnnamedNull = 46;
constexpr uint8_t TypeName = 47;
constexpr uint8_t TypeID = 48;
constexpr uint8_t EndOfStream = 49;
constexpr uint8_t NamedExternalReferenceByString = 50;
constexpr uint8_t UnnamedExternalReferenceByString = 51;

// Whether an entry of this code carries a name: asked of every entry read, so a
// bit per code instead of a chain of comparisons.
constexpr bool IsNamedCode(uint8_t c) {
    return c == 1 || c == 3 || c == 9 || c == 11 || c == 13 || (c >= 15 && c <= 45 && (c % 2) == 1) || c == 50;
}
inline constexpr uint64_t kNamedCodes = [] {
    uint64_t m = 0;
    for (unsigned c = 0; c < 64; ++c)
        if (IsNamedCode(static_cast<uint8_t>(c))) m |= uint64_t{1} << c;
    return m;
}();
[[gnu::always_inline]] constexpr bool IsNamed(uint8_t c) { return c < 64 && ((kNamedCodes >> c) & 1u) != 0; }
// A readable description of a code, for the log.
const char* Describe(uint8_t code);
}  // namespace SaveEntry
