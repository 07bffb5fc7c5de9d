#include "protocol/SecureToken.h"

#include <openssl/rand.h>

#include <vector>

namespace protocol {

std::string SecureToken::NewHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (bytes == 0 || RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1) return {};
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char c : raw) {
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

}  // namespace protocol
