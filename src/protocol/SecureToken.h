#pragma once
// Unguessable tokens (session ids): these must not come from the game's
// seedable random source, whose stream can be predicted.
#include <cstddef>
#include <string>

namespace protocol {

class SecureToken {
public:
    // 2 * bytes lower-case hex digits from the system's cryptographic source;
    // empty when that source fails.
    static std::string NewHex(size_t bytes);
};

}  // namespace protocol
