#pragma once
// One field of a game-server form: a name and its text value (UTF-8).
#include <string>
#include <vector>

namespace protocol {

struct FormField {
    std::string name;
    std::string value;
    bool operator==(const FormField&) const = default;
};

using FormFields = std::vector<FormField>;

// The field that carries a form's signature; always the last field of a signed form.
inline constexpr const char* kSignatureField = "signv";

// The only action whose form is posted unsigned.
inline constexpr const char* kUnsignedAction = "getDefinition";

// Development values of the shared secrets; real deployments set their own.
inline constexpr const char* kDevelopmentSalt = "qmzvtkrwpxal";
inline constexpr const char* kDevelopmentDefinition = "Ab3#xY9!kLm2Q";

}  // namespace protocol
