/*
 * Computes and checks the signature of a form. Sign runs three steps in a row: SignedText lays the
 * fields out as one text with the salt behind it, AsciiText brings that text down to plain bytes,
 * and GetMD5Hash turns the bytes into hex digits. Verify repeats Sign over the received fields and
 * compares the result with the last field. The functions share no state.
 */
#include "protocol/FormSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>

namespace protocol {

std::string FormSigner::SignedText(const FormFields& fields, std::string_view salt) {
    std::vector<const FormField*> sorted;
    sorted.reserve(fields.size());
    for (const auto& f : fields)
        if (f.name != kSignatureField) sorted.push_back(&f);
    // Ordinal order: byte order of the names (capitals before small letters).
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FormField* a, const FormField* b) { return a->name < b->name; });
    std::string text;
    // Names and values go in as they stand, without URL escapes: b=2, a=1 and the salt "xyz" give
    // "a=1&b=2xyz". Two fields of the same name keep their order in the form, because the sort is
    // stable.
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i) text += '&';
        text += sorted[i]->name;
        text += '=';
        text += sorted[i]->value;
    }
    text += salt;
    return text;
}

std::string FormSigner::Sign(const FormFields& fields, std::string_view salt) {
    return GetMD5Hash(AsciiText(SignedText(fields, salt)));
}

bool FormSigner::Verify(const FormFields& fields, std::string_view salt) {
    // The empty test must stand first, since back() on an empty vector is undefined.
    if (fields.empty() || fields.back().name != kSignatureField) return false;
    int count = 0;
    for (const auto& f : fields)
        if (f.name == kSignatureField) ++count;
    if (count != 1) return false;
    const std::string expected = Sign(fields, salt);
    const std::string& given = fields.back().value;
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must agree
    // before it runs.
    if (given.size() != expected.size()) return false;
    return CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::string FormSigner::AsciiText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<uint8_t>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Length of a well-formed UTF-8 sequence starting here, else 1.
        size_t len = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        bool ok = len != 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok) {
            // The smallest code point for each length, indexed by len, turns away overlong forms.
            // C3 A9 gives 0xE9, which is at least 0x80, so it becomes one "?"; C0 80 gives 0 and
            // becomes two.
            static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        out += '?';
        // After a bad sequence only its first byte is passed, so the next byte is examined on its
        // own.
        i += ok ? len : 1;
    }
    return out;
}

std::string FormSigner::GetMD5Hash(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace protocol
