/*
 * Makes random hex tokens, hashes text to hex and compares two texts, with OpenSSL doing the work.
 * The functions keep no state between calls.
 */
#include "protocol/SecureToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

namespace protocol {

std::string SecureToken::NewHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // A request for zero bytes ends here with an empty text and never reaches the random source.
    if (bytes == 0 || RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char c : raw) {
        // The high half of the byte comes first: 0x3F gives "3f".
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

std::string SecureToken::Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

bool SecureToken::SameText(std::string_view a, std::string_view b) {
    // The size test guards the compare, which reads a.size() bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace protocol
