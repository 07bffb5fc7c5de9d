#pragma once
// Signs game-server forms: the lower-case hex MD5 of the other fields sorted
// by name (ordinal), written as name=value joined by "&", with the salt
// appended, over ASCII bytes (each character outside ASCII counts as "?").
// The client signs with it and the server checks with it, so both sides
// cannot drift apart.
#include "protocol/FormField.h"

#include <string>
#include <string_view>

namespace protocol {

class FormSigner {
public:
    // The text the signature covers. Fields named "signv" are left out.
    static std::string SignedText(const FormFields& fields, std::string_view salt);
    // The 32 lower-case hex digits of the signature.
    static std::string Sign(const FormFields& fields, std::string_view salt);
    // True when the form carries exactly one "signv", as its last field, and it matches.
    static bool Verify(const FormFields& fields, std::string_view salt);

    // UTF-8 text to ASCII bytes: each code point outside ASCII (and each byte
    // that is not valid UTF-8) becomes one "?".
    static std::string AsciiText(std::string_view utf8);
    // 32 lower-case hex digits of the MD5 digest of the bytes.
    static std::string GetMD5Hash(std::string_view bytes);
};

}  // namespace protocol
