#pragma once
// The URL-encoded body of a form post (application/x-www-form-urlencoded):
// fields in the order they were added, values as UTF-8.
#include "protocol/FormField.h"

#include <string>
#include <string_view>

namespace protocol {

class FormBody {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    static std::string Encode(const FormFields& fields);
    // Letters, digits and "-._~" stay; a blank becomes "+"; every other byte "%XX".
    static std::string EncodeComponent(std::string_view text);

    // Reads a body back into its fields, in order. False (with a reason) for a
    // malformed escape or an empty name; `out` is then left empty.
    static bool Decode(std::string_view body, FormFields& out, std::string* error = nullptr);
    static bool DecodeComponent(std::string_view text, std::string& out);
};

}  // namespace protocol
