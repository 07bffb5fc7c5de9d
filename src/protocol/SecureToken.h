#pragma once
// Unguessable tokens (session ids): these must not come from the game's
// seedable random source, whose stream can be predicted.
#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

class SecureToken {
public:
    // 2 * bytes lower-case hex digits from the system's cryptographic source;
    // empty when that source fails.
    static std::string NewHex(size_t bytes);
    // The SHA-256 digest of `text` as 64 lower-case hex digits: how the server keeps a
    // login credential (a random secret of 256 bits needs no slow hash). Empty on failure.
    static std::string Sha256Hex(std::string_view text);
    // Whether two texts are equal, in a time that does not depend on where they differ.
    static bool SameText(std::string_view a, std::string_view b);
};

}  // namespace protocol
